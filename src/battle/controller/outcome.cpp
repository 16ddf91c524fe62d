/*
 * Closes a battle by victory or by flight. Both ways put it in the ended state, pay out whatever
 * reward there is and hand the box a last text. The amounts reach that text as macros defined at
 * its head, which its inserts then name.
 */
#include "battle/controller/outcome.h"

#include <string>

#include "assets/sounds.h"
#include "battle/controller/enemy_slots.h"
#include "battle/controller/states.h"
#include "battle/overlays/battle_box.h"
#include "battle/overlays/battle_result_flee.h"
#include "core/music/music.h"
#include "core/player/player.h"
#include "platform/base/number.h"
#include "platform/platform.h"

namespace {

// Entering `ended` stores no successor of its own, so the old one would stay and
// Battle_GotoNextState could lead back into the cycle.
void enter_ended_state() {
  Battle_SetState(BattleState::ended);
  Battle_SetNextState(BattleState::ended);
}

std::string reward_macros() {
  return "{define `EXP` " + std::to_string(Battle_GetRewardExp()) + "}{define `GOLD` " +
         std::to_string(Battle_GetRewardGold()) + "}";
}

/// Answers whether they brought a new level.
bool pay_rewards() {
  Player_SetExp(whole_sum(Player_GetExp(), Battle_GetRewardExp()));
  Player_SetGold(whole_sum(Player_GetGold(), Battle_GetRewardGold()));
  const bool gained_level = Player_UpdateLv();
  if (gained_level) audio().play(snd_level_up);
  return gained_level;
}

const char* parting_line() {
  switch (rng().integer(0, 20)) {
    case 0:
    case 1: return "* Another dusk, perhaps.";
    case 2: return "* The bells are calling me.";
    case 3: return "* I left a lamp burning.";
    default: return "* Escaped...";
  }
}

}  // namespace

void win_battle() {
  enter_ended_state();
  BGM_Stop(battle_music_slot);
  std::string text =
      reward_macros() + "* You WON!&* You earned {insert EXP} EXP and {insert GOLD} GOLD.";
  // The call pays as well as answers, so it must run exactly once.
  if (pay_rewards()) text += "&* Your LOVE increased.";
  Battle_SetDialog(text + "{pause}{end}");
}

// At turn number 0 the roll alone must reach 50, at 3 a roll of 20 is enough, and from 5 on flight
// cannot fail.
bool roll_flight() { return rng().integer(0, 100) + 10.0 * Battle_GetTurnNumber() >= 50; }

void flee_battle() {
  enter_ended_state();
  create<battle_result_flee>();
  if (Battle_GetRewardExp() == 0 && Battle_GetRewardGold() == 0) {
    Battle_SetDialog(parting_line(), {.list = true});
    return;
  }
  pay_rewards();
  Battle_SetDialog(reward_macros() + "* Ran away with {insert EXP} EXP&  and {insert GOLD} GOLD.",
                   {.list = true});
}
