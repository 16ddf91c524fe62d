#pragma once

#include "boss/bullets/makers.h"
#include "boss/show/beat_clock.h"
#include "boss/show/lights.h"
#include "boss/turns/boss_turn.h"
#include "core/globals.h"

/// Turn 10, the last of phase one, played to a track of its own. Each of its four sections has a
/// file with two timelines: the attack, which runs in the step, and the lights, which run as the
/// frame is drawn. Both mix frames (`at`) with beats (`on_beat`).
class battle_turn_quib_1_final : public boss_turn, public BeatClock {
  INSTANCE_CLASS(battle_turn_quib_1_final, boss_turn);
  enum Alarm { rain, spiral_blaster, rising_circle, dust };

  battle_turn_quib_1_final() : BeatClock(/*lead_in=*/4.38, /*first_beat=*/-8) {}

  Voice bgm = Voice::none;
  Ref<bone_circle> circle1;  ///< The ring.
  Ref<bone_circle> circle2;  ///< A second one round it.
  double rad = 0;            ///< Where the blaster spiral is, in radians,
  double pbrot = 0;          ///< and its step.
  Ref<battle_bg> bg;         ///< The backdrop.
  Ref<battle_bg> c;          ///< The pulsing bar.
  Ref<battle_dialog_enemy> endtext;
  Grade record = Grade::cleared;  ///< What this win has earned, once the turn has ended.

  void on_preparation() override;
  void on_turn_ended() override;
  void on_alarm(int alarm) override;
  void on_draw() override;

 private:
  void run_timeline() override;
  void hold_music_to_frames();

  // Up to beat 11, a wheel of bones turns above a low arena: wheel.cpp.
  void attack_with_wheel();
  void light_wheel();
  void raise_curtain();
  void start_lights();
  void drop_into_arena();
  void send_floor_bone();

  // Beats 12 to 31, the wheel closes round the arena and blasters cross it: rings.cpp.
  void attack_with_rings();
  void light_rings();
  void add_outer_ring();
  void spin_rings();
  void whiten_ring();
  void surround_with_blasters();
  void wind_up();
  void lift_off();

  // Beats 32 to 63, the arena spins high above the town: flight.cpp.
  void attack_in_flight();
  void light_flight();
  void break_through_roof();
  void show_town();
  void start_spiral();
  void send_spiral_blaster();
  void fall();

  // From beat 64, back on the ground: landing.cpp.
  void attack_after_landing();
  void light_landing();
  void land();

  /// A ring of eight bones that point inward.
  static bone_circle& make_ring(Vec2 center, double radius, double length);
  static void resize(const Ref<bone_circle>& ring, const Tween& radius);
  Ref<battle_bullet_bone> ring_bone(std::size_t index) const;
  /// So many fire at once that they would drown the music.
  static void hush_blasters();

  static void pan_camera(const Tween& y) { Anim_Create(the<camera>(), &Instance::y, y); }

  // These three show only at the effect levels that have them.
  static void pulse_camera(double scale, double frames);
  static void strike_beat_bar(double peak);
  static void strike_short_bar();
};
