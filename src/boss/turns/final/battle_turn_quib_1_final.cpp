/*
 * Drives the final turn and holds the helpers that its four sections share. In each step the clock
 * is brought up to date first, and then every section's attack timeline is called and picks its
 * own frames and beats. Drawing runs the matching light timelines and closes the beat last, after
 * both passes have had their chance to react to it. Alarms carry the effects that repeat between
 * cues.
 */
#include "boss/turns/final/battle_turn_quib_1_final.h"

#include "battle/arena/battle_board_edge.h"
#include "battle/arena/battle_board_extra_rect.h"
#include "boss/lines/final_turn_lines.h"
#include "boss/show/battle_bg_anim.h"
#include "core/globals.h"
#include "core/settings/options.h"

DEFINE_CLASS(battle_turn_quib_1_final, beats, whole_beat, last_beat, seconds, record, rad, pbrot);

namespace {

constexpr double frames_per_second = 60;
constexpr double tolerated_drift = 0.01;  ///< In seconds.
constexpr int closing_frame = 3000;

/// In the order of the alarms.
constexpr int alarm_periods[] = {2, 6, 10, 13};

void end_background_show() {
  audio().set_gain(mus_phase1_Grimcadence_V5, 0, 1000);
  destroy_all<battle_bg_anim>();
  for (battle_bg& element : all<battle_bg>()) {
    // A longer fade of the show's would bring its backdrop back.
    Anim_Destroy(element, &Instance::image_alpha);
    fade(element, {.curve = sine_in, .to = 0, .frames = 60});
    // As long as the fade, so the element does not outlast it.
    element.duration = 60;
  }
}

}  // namespace

void battle_turn_quib_1_final::on_preparation() {
  say(final_turn_line);
  soul().moveable = false;
  Battle_SetBoardSize({65, 65, 65, 65, 60});
  make_soul_red();
  end_background_show();
  zoom_camera({.curve = sine_out, .from = 1, .to = 0.9, .frames = 90});
  pan_camera({.curve = sine_out, .change = -10, .frames = 90});
  quib().stand_still();
  // `prepare_course` turns this on; here the arena is going to move without Quib.
  quib()._follow_board = false;
}

void battle_turn_quib_1_final::run_timeline() {
  // This must come before the sections, since their `on_beat` cues read the clock it ticks. Cues
  // set with `at` go by frames and do not need the track.
  if (audio().is_playing(mus_phase1_final)) hold_music_to_frames();
  attack_with_wheel();
  attack_with_rings();
  attack_in_flight();
  attack_after_landing();
  if (at(closing_frame)) endtext = say(final_turn_warning);
  // The strict comparison keeps this from firing before the warning has been made, when `endtext`
  // is still empty. After that, an empty `endtext` means that the bubble is gone.
  if (time > closing_frame && !endtext) Battle_EndTurn();
}

void battle_turn_quib_1_final::hold_music_to_frames() {
  // Frames lead and the track follows: at frame 600 the clock is given 10 seconds. A track that is
  // 0.004 seconds off is left alone, while one that is 0.02 off is moved, so small errors do not
  // cause constant seeking.
  tick(time / frames_per_second);
  if (std::abs(audio().position(bgm) - seconds) >= tolerated_drift) {
    audio().set_position(bgm, seconds);
  }
}

void battle_turn_quib_1_final::on_draw() {
  light_wheel();
  light_rings();
  light_flight();
  light_landing();
  finish_beat();
}

void battle_turn_quib_1_final::on_alarm(int alarm) {
  if (alarm == rain) make_bg(battle_bg_kind::rain);
  if (alarm == spiral_blaster) send_spiral_blaster();
  if (alarm == rising_circle) make_bg(battle_bg_kind::rising_circle);
  if (alarm == dust) make_bg(battle_bg_kind::dust);
  // Each alarm arms itself again, so one `set_alarm(alarm, 1)` starts a stream that runs until
  // `stop_alarm`. The spiral's blasters, for instance, come 6 frames apart. A new alarm needs an
  // entry in both the enum and the table.
  set_alarm(alarm, alarm_periods[alarm]);
}

void battle_turn_quib_1_final::on_turn_ended() {
  destroy_all<battle_bullet_bone>();
  destroy_all<battle_board_edge>();
  destroy_all<battle_board_extra_rect>();
  Parent::on_turn_ended();
  record = record_phase_one_win();
  Battle_SetMenuDialog(std::string(final_turn_flavour));
}

bone_circle& battle_turn_quib_1_final::make_ring(Vec2 center, double radius, double length) {
  return Makebonecircle({.number = 8,
                         .roting = true,
                         .x = center.x,
                         .y = center.y,
                         .size_x = radius,
                         .size_y = radius,
                         .length = length,
                         .bone_point = true});
}

void battle_turn_quib_1_final::resize(const Ref<bone_circle>& ring, const Tween& radius) {
  // Both axes take the same tween, which keeps the ring round.
  Anim_Create(ring, &bone_circle::size_x, radius);
  Anim_Create(ring, &bone_circle::size_y, radius);
}

Ref<battle_bullet_bone> battle_turn_quib_1_final::ring_bone(std::size_t index) const {
  // An index past the end gives an empty Ref. `circle1` itself must still exist, so this is of no
  // use once `land` has destroyed the ring.
  return index < circle1->bone.size() ? circle1->bone[index] : Ref<battle_bullet_bone>();
}

void battle_turn_quib_1_final::hush_blasters() {
  audio().set_gain(snd_pb_charge, 0.3);
  audio().set_gain(snd_pb_release_0, 0.3);
}

void battle_turn_quib_1_final::pulse_camera(double scale, double frames) {
  if (global().effect == EffectLevel::none) return;
  zoom_camera({.curve = quint_out, .from = scale, .to = 1, .frames = frames});
}

void battle_turn_quib_1_final::strike_beat_bar(double peak) {
  if (global().effect == EffectLevel::none) return;
  // A peak of 1.5, for example, settles at 0.5.
  strike_bar({.color = light_cyan, .peak = peak, .settled = peak - 1, .fade_frames = 40});
}

void battle_turn_quib_1_final::strike_short_bar() {
  if (global().effect != EffectLevel::full) return;
  battle_bg& bar = make_bar(490, 16, light_cyan);
  fade(bar, {.curve = cubic_in, .from = 1, .to = 0, .frames = 16});
  Anim_Create(bar, &Instance::image_scale_y, {.curve = quad_in, .from = 2, .to = 1, .frames = 16});
}
