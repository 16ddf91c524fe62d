/*
 * Runs the opening of the turn: the count-in, the drop into the arena, and a ring that turns by 45
 * on the beat while bones cross the floor. attack_with_wheel moves the battle and light_wheel the
 * picture, both keyed to frames and beats. The arena's sides are tweened from fixed start values,
 * so drop_into_arena, slam_into_ceiling and slam_into_floor depend on that order. circle1 is left
 * standing for the ring attack.
 */
#include "battle/arena/battle_board_extra_rect.h"
#include "battle/widgets/battle_button.h"
#include "battle/widgets/battle_ui.h"
#include "boss/lines/final_turn_lines.h"
#include "boss/turns/final/battle_turn_quib_1_final.h"
#include "core/globals.h"

namespace {

// The arena's floor, before and after it sinks on beat 8.
constexpr double high_floor = 415;
// With the arena at y 350, its lower side grows from 65 to 85, so the floor goes from 415 to 435.
constexpr double low_floor = 435;
constexpr Tween sinking{.curve = cubic_out, .from = high_floor, .to = low_floor, .frames = 30};

void scatter_buttons() {
  for (battle_button& button : all<battle_button>()) {
    button.speed = rng().real(3, 4);
    button.direction = rng().real(70, 110);
    button.gravity = 0.12;
  }
}

/// The ceiling comes down, leaving a niche on either side of the middle.
void slam_into_ceiling(battle_board& arena) {
  Battle_SlamUp();
  Anim_Create(arena, &battle_board::up, {.curve = cubic_out, .from = 30, .to = 10, .frames = 30});
  // The ceiling moves from 350 - 30 = 320 down to 340. The niches span just that band, from x 220
  // to 285 and from 355 to 420, so they keep open what the main arena gives up there.
  Battle_CreateBoardExtraRect({.x = 255, .y = 320, .up = 0, .down = 20, .left = 35, .right = 30});
  Battle_CreateBoardExtraRect({.x = 385, .y = 320, .up = 0, .down = 20, .left = 30, .right = 35});
}

void slam_into_floor(battle_board& arena) {
  Battle_SlamDown();
  Anim_Create(arena, &battle_board::up, {.curve = cubic_out, .from = 10, .to = 30, .frames = 30});
  Anim_Create(arena, &battle_board::down, {.curve = cubic_out, .from = 65, .to = 85, .frames = 30});
  // Runs before send_floor_bone on beat 8, so the bone of that beat is not found here and gets its
  // own sinking there. The exact comparison picks only bones standing on the high floor.
  for (battle_bullet_bone& bone : all<battle_bullet_bone>()) {
    if (bone.y == high_floor) Anim_Create(bone, &Instance::y, sinking);
  }
}

}  // namespace

void battle_turn_quib_1_final::attack_with_wheel() {
  if (at(1)) {
    audio().stop(mus_phase1_Grimcadence_V5);
    audio().set_gain(mus_phase1_Grimcadence_V5, 1);
    soul().moveable = false;
    say(final_turn_count_in);
  }
  if (at(230)) quib().perform(quib_action::slam_up);
  if (at(250)) drop_into_arena();
  if (at(260)) scatter_buttons();
  if (on_beat(0)) circle1 = make_ring({320, 260}, 125, -55);
  if (on_beat(4)) slam_into_ceiling(arena());
  if (on_beat(8)) slam_into_floor(arena());
  if (on_beats({.from = 0, .to = 11})) {
    Anim_Create(circle1, &bone_circle::rott, {.curve = quad_out, .change = 45, .frames = 30});
  }
  if (on_beats({.from = 0, .to = 10})) send_floor_bone();
}

void battle_turn_quib_1_final::drop_into_arena() {
  Battle_SlamDown();
  Anim_Create(quib(), &battle_enemy_quib::_auto_wiggle, {.to = 1, .frames = 0, .delay = 10});
  soul().y = 350;
  soul().moveable = true;
  the<battle_ui>().y = 450;
  Anim_Create(arena(), &Instance::y, {.curve = cubic_out, .change = 30, .frames = 20, .delay = 10});
  Anim_Create(arena(), &battle_board::up,
              {.curve = cubic_out, .from = 65, .to = 30, .frames = 20, .delay = 10});
  for (const auto side : {&battle_board::left, &battle_board::right}) {
    Anim_Create(arena(), side,
                {.curve = cubic_out, .from = 65, .to = 100, .frames = 20, .delay = 10});
  }
}

/// It crosses the floor, ducking in the middle.
void battle_turn_quib_1_final::send_floor_bone() {
  // At 3 px a frame for 70 frames the bone goes from x 425 to 215, just past both ends of an arena
  // that spans 220 to 420.
  battle_bullet_bone& bone = Battle_MakeBoneBottom(
      {.x = 425, .length = 60, .hspeed = -3, .auto_destroy = true, .duration = 70, .point = true});
  const auto stretch = [&](const Tween& length) {
    Anim_Create(bone, &battle_bullet_bone::length, length);
  };
  if (whole_beat <= 3) bone.y = high_floor;
  if (whole_beat == 8) Anim_Create(bone, &Instance::y, sinking);

  // Once the floor sinks, the lengths gain the same 20 px, so the tips keep their height: 415 - 20
  // and 435 - 40 are both 395. The bone of beat 8 still starts at 70, as it sets off from the high
  // floor.
  stretch({.curve = cubic_out,
           .from = whole_beat <= 8 ? 70 : 90,
           .to = whole_beat <= 7 ? 20 : 40,
           .frames = 30});
  if (whole_beat == 7) {
    stretch({.curve = quad_out, .from = 20, .to = 110, .frames = 75, .delay = 35});
  }
  if (whole_beat <= 6) {
    // The bone stays short from frame 30 to 40, while it goes from x 335 to 305, and is long again
    // at frame 70, when its time is up.
    stretch({.curve = cubic_in, .from = 20, .to = 70, .frames = 30, .delay = 40});
  } else {
    stretch({.curve = cubic_in, .from = 40, .to = 90, .frames = 30, .delay = 40});
  }
}

void battle_turn_quib_1_final::light_wheel() {
  if (at(1)) raise_curtain();
  if (at(230)) pan_camera({.curve = quad_out, .change = -50, .frames = 25});
  if (on_beat(0)) {
    zoom_camera({.curve = cubic_out, .from = 0.7, .to = 1, .frames = 30});
    pan_camera({.curve = cubic_out, .change = 110, .frames = 30});
    if (global().effect != EffectLevel::none) start_lights();
  }
  if (on_beat(4) || on_beat(8)) {
    pulse_camera(0.9, 40);
    strike_beat_bar(2.5);
  }
}

void battle_turn_quib_1_final::raise_curtain() {
  zoom_camera({.curve = sine_out, .from = 0.9, .to = 0.7, .frames = 240});
  pan_camera({.curve = sine_out, .change = -50, .frames = 240});
  bg = make_bg(battle_bg_kind::corridor);
  fade(bg, {.curve = sine_in, .from = 0, .to = 0.6, .frames = 250});
  bgm = audio().play(mus_phase1_final);
  audio().set_gain(mus_phase1_final, 0);
  audio().set_gain(mus_phase1_final, 1, 2000);
}

void battle_turn_quib_1_final::start_lights() {
  switch_on_bloom();
  tween_bloom({.from = 3, .to = 0, .frames = 50});
  strike_beat_bar(2);
  c = make_pulsing_bar(light_blue, 1);
  // A level between none and full gets the bloom and the bars, but not the two alarms.
  if (global().effect != EffectLevel::full) return;
  set_alarm(rising_circle, 1);
  set_alarm(dust, 1);
}
