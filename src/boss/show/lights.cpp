/*
 * Builds bars and lines out of `battle_bg` elements, and tweens the screen's bloom and fader. Both
 * shapes come from `make_bg` and get their lifetime and tint here. Callers may go on changing the
 * element they get back, as it sets itself up only on its first step.
 */
#include "boss/show/lights.h"

#include "core/screen/effects.h"
#include "core/screen/fader.h"
#include "platform/scene/instances.h"

battle_bg& make_bar(double y, int duration, Color color) {
  battle_bg& bar = make_bg(battle_bg_kind::bar, {game_area.right, y});
  bar.duration = duration;
  bar.image_tint = color;
  return bar;
}

battle_bg& make_pulsing_bar(Color color, double alpha) {
  battle_bg& bar = make_bar(game_area.bottom, 9999, color);
  // 9999 steps outlast a section of the show, so whoever asked for the bar has to end it.
  bar.become(battle_bg_kind::pulsing_bar);
  bar.image_alpha = alpha;
  return bar;
}

void strike_bar(const BeatBar& beat) {
  battle_bg& bar = make_bar(beat.y, beat.duration, beat.color);
  bar.image_scale_y = 0;
  Anim_Create(bar, &Instance::image_scale_y, {.curve = cubic_in, .to = beat.peak, .frames = 10});
  // By default the bar leaps to 2 by frame 10 and is faded out at frame 50, before the sinking
  // ends at 60 and its life at 80.
  fade(bar, {.curve = cubic_in, .from = 1, .to = 0, .frames = beat.fade_frames, .delay = 20});
  Anim_Create(bar, &Instance::image_scale_y,
              {.curve = quad_in, .from = beat.peak, .to = beat.settled, .frames = 50, .delay = 10});
}

battle_bg& make_line(const LightLine& line) {
  battle_bg& made = make_bg(battle_bg_kind::line, line.at);
  made.image_angle = line.angle;
  made.hspeed = line.velocity.x;
  made.vspeed = line.velocity.y;
  made.duration = line.duration;
  made.image_tint = line.color;
  return made;
}

void switch_on_bloom() {
  obj_effect& effect = the<obj_effect>();
  effect.blur = true;
  effect.bloom = true;
  effect.var_blur_amount = 1;
}

void tween_bloom(const Tween& intensity) {
  Anim_Create(the<obj_effect>(), &obj_effect::var_bloom_intensity, intensity);
}

void tween_fader(const Tween& alpha) { Anim_Create(the<fader>(), &fader::alpha, alpha); }
