#pragma once

#include "boss/show/battle_bg.h"
#include "boss/show/beat_clock.h"
#include "platform/audio/audio.h"
#include "platform/scene/ref.h"

/// The light show behind phase one. It plays the track, follows it beat by beat, and starts both
/// over at the end. It takes over the corridor backdrop that it finds when it is made.
class battle_bg_anim : public Instance, public BeatClock {
  INSTANCE_CLASS(battle_bg_anim, Instance);
  enum Alarm { red_grid, green_grid };

  Voice bgm = Voice::none;
  Ref<battle_bg> bg;  ///< The backdrop.
  Ref<battle_bg> c;   ///< The pulsing bar.
  double alpha1 = 0;  ///< For new lines of the red grid that come from the left and from below.
  double alpha2 = 0;  ///< For those from the right and from above.

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_draw() override;

 private:
  // In the corridor: corridor_sections.cpp.
  void play_intro();
  void play_theme();
  void play_bridge();
  void play_reprise();

  // On the grids: grid_sections.cpp.
  void play_red_grid();
  void send_red_lines() const;
  void shade_red_grid(double first_group, double second_group, double frames);
  void play_green_grid();
  static void send_green_line();
};
