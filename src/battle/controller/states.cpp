/*
 * Moves a battle from state to state. Battle_SetState stores the new state and runs its entry,
 * which picks a usual successor and tells the enemies, and in some stages the turns. The functions
 * that end a dialog, a preparation or a turn check the current state, announce the end and then
 * follow whatever successor is stored by that time. Battle_End leaves the cycle altogether and
 * brings back the room and its music.
 */
#include "battle/controller/states.h"

#include "battle/arena/battle_board.h"
#include "battle/bullets/battle_bullet.h"
#include "battle/controller/battle.h"
#include "battle/controller/battle_turn.h"
#include "battle/controller/board_shaping.h"
#include "battle/soul/battle_soul.h"
#include "core/flags/flags.h"
#include "core/music/music.h"
#include "core/screen/fader.h"
#include "platform/scene/scene.h"
#include "text/dialog_queue.h"

namespace {

/// The turns hear of each stage just after the enemies.
void announce(EnemyEvent event, void (battle_turn::*handler)()) {
  // With the enemies told first, a turn has the last word where both set the same value.
  Battle_CallEnemyEvent(event);
  for (auto& turn : all<battle_turn>()) (turn.*handler)();
}

void enter_menu(battle& controller) {
  // Like the other entries, this one stores the successor before it tells anybody, so a handler's
  // own Battle_SetNextState is not overwritten.
  controller._state_next = BattleState::dialog;
  controller._menu_choice_enemy = 0;
  controller._menu_choice_action = 0;
  Battle_SetMenu(BattleMenu::buttons, Notify::nobody);
  Battle_CallEnemyEvent(EnemyEvent::menu_entered);
}

void enter_dialog(battle& controller) {
  controller._state_next = BattleState::preparation;
  Battle_CallEnemyEvent(EnemyEvent::dialog_entered);
}

void enter_preparation(battle& controller) {
  controller._state_next = BattleState::turn;
  // Handlers can still fill in the turn info here. The time and the soul's offset are read from it
  // right afterwards, so a value set later misses them.
  announce(EnemyEvent::preparation, &battle_turn::on_preparation);
  controller._turn_time = round_to_int(Battle_GetTurnInfo(TurnInfo::time));
  const Vec2 offset{Battle_GetTurnInfo(TurnInfo::soul_x), Battle_GetTurnInfo(TurnInfo::soul_y)};
  // The offset counts from where the board is before its shaping is called for. With the board at
  // (320, 300) and only soul_y set, to 20, the soul goes to (320, 320).
  the<battle_soul>().move_to(the<battle_board>().position() + offset);
  shape_board_for_turn();
}

void enter_turn(battle& controller) {
  controller._state_next = BattleState::returning;
  announce(EnemyEvent::turn_started, &battle_turn::on_turn_started);
}

void enter_returning(battle& controller) {
  controller._state_next = BattleState::menu;
  shape_board_for_menu();
  Battle_CallEnemyEvent(EnemyEvent::arena_returning);
}

}  // namespace

BattleState Battle_GetState() { return the<battle>()._state; }

bool Battle_SetState(BattleState state) {
  // The state is written before its entry runs, so handlers called from there already read the new
  // one.
  if (!store_in_battle(&battle::_state, state)) return false;
  battle& controller = the<battle>();
  switch (state) {
    case BattleState::menu: enter_menu(controller); break;
    case BattleState::dialog: enter_dialog(controller); break;
    case BattleState::preparation: enter_preparation(controller); break;
    case BattleState::turn: enter_turn(controller); break;
    case BattleState::returning: enter_returning(controller); break;
    // These two have no entry, and the stored successor stays as it was.
    case BattleState::not_started:
    case BattleState::ended: break;
  }
  return true;
}

BattleState Battle_GetNextState() { return the<battle>()._state_next; }
void Battle_SetNextState(BattleState state) { store_in_battle(&battle::_state_next, state); }
bool Battle_GotoNextState() { return Battle_SetState(Battle_GetNextState()); }

bool Battle_EndDialog() {
  if (Battle_GetState() != BattleState::dialog) return false;
  // Clearing comes before the event, so that lines which an enemy queues in answer to it are kept.
  Dialog_Clear();
  Battle_CallEnemyEvent(EnemyEvent::dialog_ended);
  return Battle_GotoNextState();
}

bool Battle_EndTurnPreparation() {
  if (Battle_GetState() != BattleState::preparation) return false;
  announce(EnemyEvent::preparation_ended, &battle_turn::on_preparation_ended);
  return Battle_GotoNextState();
}

bool Battle_EndTurn() {
  if (Battle_GetState() != BattleState::turn) return false;
  // Counted before the announcements: if the number was 2, the handlers of this turn's end read 3.
  ++the<battle>()._turn_number;
  announce(EnemyEvent::turn_ended, &battle_turn::on_turn_ended);
  // The bullets hear last, while the state is still `turn`; the board starts back only after them.
  for (auto& bullet : all<battle_bullet>()) bullet.on_turn_ended();
  return Battle_GotoNextState();
}

void Battle_End() {
  // The room change is part of the test. If it is refused, the fader and the music stay untouched.
  if (!any<battle>() || !scene().go_to(Flag_GetRoom(TempFlag::battle_return_room))) return;
  the<fader>().alpha = 1;
  Fader_Fade(current_alpha, 0, 20);
  BGM_Resume(room_music_slot);
  // Silenced at once, then raised to full over 50 frames, so the resumed track fades in.
  BGM_SetVolume(room_music_slot, 0);
  BGM_SetVolume(room_music_slot, 1, 50);
}

int Battle_GetTurnNumber() { return the<battle>()._turn_number; }
bool Battle_SetTurnNumber(int number) { return store_in_battle(&battle::_turn_number, number); }

int Battle_GetTurnTime() { return the<battle>()._turn_time; }
bool Battle_SetTurnTime(int frames) { return store_in_battle(&battle::_turn_time, frames); }

bool Battle_IsDialogAutoEnd() { return the<battle>()._dialog_auto_end; }
bool Battle_SetDialogAutoEnd(bool ends) { return store_in_battle(&battle::_dialog_auto_end, ends); }

// The flag for the preparation lives in `_dialog_enemy_auto_end`; search for that name to find its
// other uses.
bool Battle_IsTurnPreparationAutoEnd() { return the<battle>()._dialog_enemy_auto_end; }
bool Battle_SetTurnPreparationAutoEnd(bool ends) {
  return store_in_battle(&battle::_dialog_enemy_auto_end, ends);
}
