/*
 * Ties the light show to the track's playback position. Each draw advances the beat clock, runs
 * the sections and then closes the beat, while two alarms that renew themselves send the moving
 * grid lines between beats.
 */
#include "boss/show/battle_bg_anim.h"

#include "assets/sounds.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_bg_anim, beats, whole_beat, last_beat, seconds, alpha1, alpha2);

namespace {

constexpr int loop_beat = 356;
constexpr int frames_between_grid_lines = 40;

}  // namespace

void battle_bg_anim::on_create() {
  bgm = audio().play(mus_phase1_Grimcadence_V5);
  audio().set_gain(mus_phase1_Grimcadence_V5, 1);
  for (battle_bg& element : all<battle_bg>()) {
    if (element.kind() == battle_bg_kind::corridor) bg = element;
  }
}

void battle_bg_anim::on_alarm(int alarm) {
  if (alarm == red_grid) send_red_lines();
  if (alarm == green_grid) send_green_line();
  set_alarm(alarm, frames_between_grid_lines);
}

void battle_bg_anim::on_draw() {
  if (!audio().is_playing(mus_phase1_Grimcadence_V5)) return;
  tick(audio().position(bgm));

  play_intro();
  play_theme();
  play_bridge();
  play_red_grid();
  play_green_grid();
  play_reprise();
  if (on_beat(loop_beat)) {
    audio().set_position(bgm, 0);
    // Without this, beats 0 to 355 would count as already handled on the next round.
    last_beat = -1;
  } else {
    // Closed only after the sections have run, or none of them would see the beat.
    finish_beat();
  }
}
