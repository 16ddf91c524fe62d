// What the background show and the final turn make their lights from.
#pragma once

#include "boss/show/battle_bg.h"
#include "core/tween/tween.h"

inline constexpr Color light_blue = rgb(20, 196, 255);
inline constexpr Color light_cyan = rgb(20, 255, 255);
inline constexpr Color pale_cyan = rgb(100, 255, 255);

/// Tweens the opacity of an element, a handle or a whole class.
template <class Target>
void fade(Target&& target, const Tween& alpha) {
  Anim_Create(target, &Instance::image_alpha, alpha);
}

/// A glow along the bottom of the screen, rising from `y`.
battle_bg& make_bar(double y, int duration, Color color = Color::white);
battle_bg& make_pulsing_bar(Color color, double alpha);

struct BeatBar {
  double y = 490;
  int duration = 80;
  Color color = Color::white;
  double peak = 2;     ///< The height that it leaps to,
  double settled = 1;  ///< and the one that it sinks to.
  double fade_frames = 30;
};

/// A bar that leaps up on the beat and dies away.
void strike_bar(const BeatBar& beat);

struct LightLine {
  Vec2 at;
  double angle = 0;
  Vec2 velocity = {};
  int duration = 100;
  Color color = Color::white;
};

battle_bg& make_line(const LightLine& line);

/// Switches on the soft glow, whose strength is `var_bloom_intensity`.
void switch_on_bloom();
void tween_bloom(const Tween& intensity);
/// Unlike `Fader_Fade`, it takes any curve and leaves other fades running.
void tween_fader(const Tween& alpha);
