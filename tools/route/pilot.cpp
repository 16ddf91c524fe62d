#include "route/pilot.h"

#include <limits>

#include "battle/controller/battle_script.h"
#include "battle/overlays/battle_dialog_enemy.h"
#include "core/globals.h"
#include "core/rooms.h"
#include "platform/platform.h"

namespace {
constexpr int first_disturbed_menu = 7;
constexpr int phase_two_turn = 11;
constexpr int demo_end_time = 666;
}  // namespace

Pilot::Pilot() { driver_.run_line(first_command); }

Keys Pilot::wanted_keys(Keys steering) const {
  if (scene().room() == room_corridor) return keys::right | keys::confirm;
  // The later menus are shuffled and crossed by bones, so there it steers, and sometimes waits.
  if (Battle_GetState() == BattleState::menu && turn() >= first_disturbed_menu &&
      turn() < phase_two_turn) {
    return (steering & (keys::left | keys::right)) | (steering & keys::down ? 0 : keys::confirm);
  }
  // Only FIGHT, on the far left, leads on to the second phase.
  if (Battle_GetState() == BattleState::menu && Battle_GetMenuChoiceButton() != 0) {
    return last_keys_ & keys::left ? 0 : keys::left;
  }
  if (Battle_GetState() != BattleState::turn) return keys::confirm;
  if (turn() == phase_two_turn) return 0;
  return any<battle_dialog_enemy>() ? steering | keys::confirm : steering;
}

Keys Pilot::fly(Keys steering) {
  // Confirm is only ever tapped.
  last_keys_ = wanted_keys(steering) & ~(last_keys_ & keys::confirm);
  for (const auto& [bit, key] : keys::codes) input().report_key(key, last_keys_ & bit);
  driver_.engine().run_frame();
  ++frame_;
  return last_keys_;
}

int Pilot::turn() const { return Battle_GetTurnNumber(); }

double Pilot::damage() const {
  return scene().room() == room_gameover ? std::numeric_limits<double>::infinity()
                                         : global().damaged;
}

bool Pilot::has_won() const {
  return turn() == phase_two_turn && the<battle_turn>().time >= demo_end_time;
}
