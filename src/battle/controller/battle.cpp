/*
 * Runs a battle from the building of its scene to its end. on_room_start builds the scene, fills
 * the enemy slots and enters the menu state; from then on on_step drives the states, which wait
 * for conditions such as a finished dialogue, a board at rest or a spent clock. Poison drains
 * beside this on an alarm.
 */
#include "battle/controller/battle.h"

#include "battle/arena/battle_board.h"
#include "battle/controller/menu_input.h"
#include "battle/controller/outcome.h"
#include "battle/encounter/encounter.h"
#include "battle/overlays/battle_dialog_enemy.h"
#include "battle/overlays/battle_fader.h"
#include "battle/soul/battle_soul_red.h"
#include "battle/widgets/battle_button.h"
#include "battle/widgets/battle_ui.h"
#include "core/flags/flags.h"
#include "core/globals.h"
#include "core/music/music.h"
#include "core/player/player.h"
#include "core/screen/effects.h"
#include "core/screen/fader.h"
#include "core/settings/options.h"
#include "platform/platform.h"
#include "text/dialog_queue.h"

DEFINE_CLASS(battle, _reward_exp, _reward_gold, _state, _state_next, _dialog_auto_end,
             _dialog_enemy_auto_end, _turn_number, _turn_time, _menu, _menu_choice_button,
             _menu_choice_enemy, _menu_choice_action, _menu_choice_item, _menu_choice_item_first,
             _menu_item_listed_first, _menu_choice_mercy, _menu_choice_mercy_override,
             _menu_choice_mercy_override_number, _menu_mercy_flee_enabled, _menu_fleeable,
             _menu_fight_damage, _menu_fight_anim_time, _menu_fight_damage_time);

namespace {

int encounter_id() { return Flag_GetInt(TempFlag::encounter, -1); }

void build_scene() {
  create<battle_fader>();
  create<battle_board>();
  create<battle_ui>();
  create<battle_button_fight>(button_slot_x[0], button_row_y);
  create<battle_button_act>(button_slot_x[1], button_row_y);
  create<battle_button_item>(button_slot_x[2], button_row_y);
  create<battle_button_mercy>(button_slot_x[3], button_row_y);
  create<obj_effect>();
  Battle_SetSoul(class_of<battle_soul_red>);
}

/// The more poison there is, the faster it goes.
int frames_between_drains(double kr) {
  // Tested from the top down, so each limit belongs to the faster rate: 40 waits 2 frames, 39
  // waits 4.
  if (kr >= 40) return 2;
  if (kr >= 30) return 4;
  if (kr >= 20) return 10;
  if (kr >= 10) return 30;
  return 60;
}

void restart_battle() {
  scene().go_to(scene().room());
  audio().stop_all();
  // The fader outlives the room, and the turn that would have lifted a black-out does not.
  Fader_Fade(0, 0, 0);
}

}  // namespace

void battle::on_create() {
  _menu_mercy_flee_enabled = Encounter_IsMenuMercyFleeEnabled(encounter_id());
  _menu_dialog = Encounter_GetMenuDialog(encounter_id());

  global().krtime = false;
  global().debug_ui = false;
  global().damaged = 0;
  global().use_item = 0;
  set_alarm(drain_kr, 1);
}

void battle::on_room_start() {
  // The arena, the soul and the buttons are made before the enemies are placed, so that enemy
  // handlers can use them.
  build_scene();

  const int encounter = encounter_id();
  if (const Sound music = Encounter_GetBGM(encounter)) BGM_Play(battle_music_slot, music);
  for (int slot = 0; slot < enemy_slot_count; ++slot) {
    Battle_SetEnemy(Encounter_GetEnemy(encounter, slot), slot);
  }

  // The next state is stored before the event, so an enemy's handler can still replace it before
  // the move.
  Battle_SetNextState(BattleState::menu);
  Battle_CallEnemyEvent(EnemyEvent::battle_began);
  Battle_GotoNextState();

  ++global().restart_count;
  save_option(Option::restart_count);
}

void battle::on_step() {
  mirror_heal();
  run_states();
  // Comes after the states, so an enemy removed there counts in the same frame. An ended battle
  // may still have no enemies, and must not be won again.
  if (_state != BattleState::ended && Battle_GetEnemyNumber() == 0) win_battle();
  if (global().quick_start && input().key(Key::r).pressed) restart_battle();
}

void battle::on_alarm(int /*alarm*/) {
  const double poison = Player_GetKR();
  // The alarm has to be set again each time. Without poison it looks again in the next frame, so
  // new poison soon starts to drain.
  set_alarm(drain_kr, poison > 0 ? frames_between_drains(poison) : 1);
  if (poison > 0) Player_SetKR(poison - 1);
}

Vec2 battle::soul_position() const { return the<battle_soul>().position(); }

void battle::mirror_heal() const {
  if (heal == 0) return;
  Player_SetHp(std::round(hp));
  Player_SetKR(std::round(kr));
}

// Each test sees what the one before it did, so a frame can pass through several states.
void battle::run_states() {
  if (_state == BattleState::menu) run_menu(*this);
  if (_state == BattleState::dialog) pump_dialog();
  if (_state == BattleState::preparation && is_prepared()) Battle_EndTurnPreparation();
  if (_state == BattleState::turn) count_turn_time();
  if (_state == BattleState::returning && !Battle_IsBoardTransforming()) {
    Battle_CallEnemyEvent(EnemyEvent::back_to_menu);
    Battle_GotoNextState();
  }
  if (_state == BattleState::ended && !box_typer()) Battle_End();
}

void battle::pump_dialog() {
  // Takes one text at a time, once the typer before it is gone. With _dialog_auto_end off, an
  // empty queue leaves it to a script to call Battle_EndDialog.
  if (box_typer()) return;
  if (!Dialog_IsEmpty()) {
    Battle_SetDialog(Dialog_Get() + "{pause}{end}");
  } else if (_dialog_auto_end) {
    Battle_EndDialog();
  }
}

bool battle::is_prepared() const {
  // With _dialog_enemy_auto_end off this is never true, and a script has to call
  // Battle_EndTurnPreparation itself.
  return _dialog_enemy_auto_end && !any<battle_dialog_enemy>() && !Battle_IsBoardTransforming();
}

void battle::count_turn_time() {
  // A time of 2 counts down in two frames and ends the turn in the third. A negative time does
  // neither, so the turn lasts until something else ends it.
  if (_turn_time > 0) {
    --_turn_time;
  } else if (_turn_time == 0) {
    Battle_EndTurn();
  }
}
