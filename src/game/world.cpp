/*
 * Runs what outlasts a single room. The world loads the options when it is created; at game start
 * it sets up the registries, then the services, and goes to the first screen. From then on its
 * step drives the tweens, the music, the play clock, frame skipping and the game speed, and at the
 * end it shuts the registries down. Being persistent, it keeps its counters from room to room.
 */
#include "game/world.h"

#include <array>

#include "assets/sounds.h"
#include "battle/controller/battle_turn.h"
#include "battle/controller/item_list.h"
#include "battle/controller/states.h"
#include "battle/encounter/encounter.h"
#include "battle/fight/battle_menu_fight_knife.h"
#include "battle/scripts/battle_scripts.h"
#include "boss/quib/battle_enemy_quib.h"
#include "boss/scripts/boss_scripts.h"
#include "boss/typer_commands.h"
#include "core/demo/demo.h"
#include "core/flags/flags.h"
#include "core/frame_skip.h"
#include "core/globals.h"
#include "core/input/actions.h"
#include "core/inventory/item.h"
#include "core/music/music.h"
#include "core/player/player.h"
#include "core/rooms.h"
#include "core/screen/border.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "core/settings/options.h"
#include "core/tween/bezier_tween.h"
#include "core/tween/tween.h"
#include "frontend/overworld/overworld_hooks.h"
#include "frontend/shop/shop_registry.h"
#include "frontend/shop/shop_scripts.h"
#include "game/encounter_table.h"
#include "game/new_game.h"
#include "game/shop_table.h"
#include "platform/host/window.h"
#include "platform/platform.h"
#include "text/closed_captions.h"
#include "text/dialog_queue.h"
#include "text/text_hooks.h"
#include "touch/mb_cont_mobile.h"

DEFINE_CLASS(world, _time, _frame_skip, fps_switch);

namespace {

/// The clock counts from 0 up to this, so a second of play time lasts 61 frames.
constexpr int last_frame_of_second = 60;

/// Frames a second, for each `fps_switch` from the slowest to the fastest.
constexpr std::array game_speeds{5, 15, 30, 60, 75, 120};
// The switch plus 3 is the index into game_speeds: -3 gives 5 frames a second, 0 gives 60 and 2
// gives 120. A speed added to the array needs these bounds moved too, and 0 has to stay on 60, the
// speed used outside debug mode.
constexpr int slowest_switch = -3;
constexpr int fastest_switch = 2;

bool is_pressed(Key key) { return input().key(key).pressed; }
bool is_held(Key key) { return input().key(key).held; }

void bind_keys() {
  Input_Bind(InputAction::confirm, Key::enter);
  Input_Bind(InputAction::confirm, Key::z);
  Input_Bind(InputAction::cancel, Key::shift);
  Input_Bind(InputAction::cancel, Key::x);
  Input_Bind(InputAction::menu, Key::control);
  Input_Bind(InputAction::menu, Key::c);
  Input_Bind(InputAction::up, Key::up);
  Input_Bind(InputAction::down, Key::down);
  Input_Bind(InputAction::left, Key::left);
  Input_Bind(InputAction::right, Key::right);
}

// Each registry is initialised before anything is put into it: Shop_Init before Shop_Custom,
// Input_Init before bind_keys, Encounter_Init before Encounter_Custom. Keep that order when adding
// one.
void start_registries() {
  Anim_Init();
  Bezier_Init();
  Shop_Init();
  Shop_Custom();
  Input_Init();
  bind_keys();
  Flag_Init(write_new_game_defaults);
  Encounter_Init();
  Encounter_Custom();
  BGM_Init();
  Dialog_Init();
  Item_SetDialog(Dialog_Say);
  text_hooks().item_list_top = item_list_top;
  connect_overworld();
  add_enemy_typer_commands();
  add_battle_scripts();
  add_boss_scripts();
  add_shop_scripts();
  Demo_Init();
}

void create_services() {
  create<fader>();
  create<border>();
  create<closed_captions>();
  create<camera>();
}

/// Alt+F4 closes the window, and must not flash into full screen on the way.
bool asks_for_fullscreen_switch() {
  return is_pressed(Key::f4) && !is_held(Key::alt) && !is_held(Key::control) &&
         !is_held(Key::shift);
}

void shift_turn_number(int by) {
  Battle_SetTurnNumber(Battle_GetTurnNumber() + by);
  audio().play(snd_ding);
}

// F7 and F8 step the turn number back and forth, and S ends the turn, but only while a battle_turn
// exists.
void run_boss_debug_keys() {
  if (is_pressed(Key::f7)) shift_turn_number(-1);
  if (is_pressed(Key::f8)) shift_turn_number(1);
  if (is_pressed(Key::s) && any<battle_turn>()) Battle_EndTurn();
}

}  // namespace

void world::on_create() {
  persistent = true;
  // The options come first, as on_game_start relies on settings in global(), such as the border.
  load_options();
  global().Panel = class_of<battle_menu_fight_knife>;
  // The one surface that ui_menu_1 composes itself on, as large as the game's screen.
  global().surface_gui = Surface(game_size);
  create<mb_cont_mobile>();
}

void world::on_game_start() {
  start_registries();
  create_services();
  display().automatic = false;
  Border_SetEnabled(global().border);
  rng().seed(runtime().fresh_seed());
  // Follows start_registries, since the new game defaults handed over there write a name of their
  // own.
  Player_SetName(global().name);
  scene().go_to(global().start ? room_menu : room_beginning);
}

void world::on_room_start() {
  Flag_SetRoom(StaticFlag::room, scene().room());
  // A room that was kept during a battle or a shop visit is restored only this once.
  scene().set_room_persistent(false);
}

void world::on_step() {
  Anim_Step();
  BGM_Step();
  Bezier_Step();
  count_play_time();
  skip_frames();
  audio().set_master_gain(global().game_volume);

  if (is_pressed(Key::f2)) runtime().restart();
  // Holding Y and L together turns debug mode on. Nothing in this step turns it off again.
  if (is_held(Key::y) && is_held(Key::l)) global().debug = true;
  if (global().debug) {
    run_debug_keys();
  } else {
    // Without debug mode the speed is put back to 60 at every step.
    fps_switch = 0;
  }
  runtime().set_game_speed(game_speeds.at(fps_switch - slowest_switch));
  if (asks_for_fullscreen_switch()) window().set_fullscreen(!window().is_fullscreen());
}

void world::on_game_end() {
  Anim_Uninit();
  Dialog_Uninit();
  Flag_Uninit();
  Encounter_Uninit();
  Input_Uninit();
  Demo_Uninit();
  Bezier_Uninit();
}

void world::count_play_time() {
  // Compares the count before raising it: 0 to 59 return, and the call that finds 60 starts over
  // and adds a second. It counts steps and not real time, so at a speed of 30 a second of play
  // time takes about two.
  if (_time++ < last_frame_of_second) return;
  _time = 0;
  Flag_Set(StaticFlag::play_seconds, Flag_Get(StaticFlag::play_seconds) + 1);
}

void world::skip_frames() {
  // With a frame skip of 2 the counter reads 0, 1, 2: two frames go undrawn, the third is drawn
  // and resets it. With 0 every frame is drawn.
  display().drawing = _frame_skip >= Game_GetFrameSkip();
  _frame_skip = display().drawing ? 0 : _frame_skip + 1;
}

void world::run_debug_keys() {
  if (is_pressed(Key::f6)) ++fps_switch;
  if (is_pressed(Key::f5)) --fps_switch;
  // The speed wraps round at both ends: F6 at 2 leads to 3 and so to -3, and F5 at -3 leads to -4
  // and so to 2. This has to happen before on_step uses the switch as an index.
  if (fps_switch < slowest_switch) fps_switch = fastest_switch;
  if (fps_switch > fastest_switch) fps_switch = slowest_switch;
  if (any<battle_enemy_quib>()) run_boss_debug_keys();
}
