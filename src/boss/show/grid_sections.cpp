// The show's beats 88 to 282: a red grid in the dark, then a green one before the clockwork.
#include "boss/show/battle_bg_anim.h"
#include "boss/show/lights.h"
#include "core/globals.h"
#include "platform/scene/instances.h"

namespace {

// The red grid's two groups, as an element's `a`. They take turns at being the brighter.
constexpr double from_left_and_below = 0;
constexpr double from_right_and_above = 1;
constexpr double dim = 0.5;
constexpr double bright = 0.9;

void send_red_line(double group, double alpha, LightLine line) {
  line.color = Color::red;
  battle_bg& sent = make_line(line);
  sent.a = group;
  sent.image_alpha = alpha;
}

battle_bg& make_green_column(double x, int duration) {
  return make_line({.at = {x, 480},
                    .angle = 90,
                    .velocity = {2, 0},
                    .duration = duration,
                    .color = Color::dark_green});
}

void lay_green_grid() {
  const Tween appearing{.curve = sine_in, .from = 0, .to = 1, .frames = 60};
  // Eleven columns stand 80 apart from x -80 to 720. They drift right at 2 a frame, and the
  // alarm's columns from x -160 follow at the same spacing. The rows stand still, so they get a
  // long life instead.
  for (int i = -5; i <= 5; ++i) {
    fade(make_green_column(320 + 80 * i, 400), appearing);
    fade(make_line({.at = {0, 265.0 + 80 * i}, .duration = 2500, .color = Color::dark_green}),
         appearing);
  }
}

void blink_green_grid() {
  for (battle_bg& line : all<battle_bg>()) {
    if (line.kind() != battle_bg_kind::line || line.image_tint != Color::dark_green) continue;
    fade(line, {.curve = sine_out, .from = 1, .to = 0.6, .frames = 30});
    fade(line, {.curve = sine_in, .from = 0.6, .to = 1, .frames = 30, .delay = 30});
  }
}

void fade_out_lines() {
  for (battle_bg& line : all<battle_bg>()) {
    // Only lines go: the backdrop must stay for the reprise, which turns it into the corridor on
    // beat 286.
    if (line.kind() == battle_bg_kind::line) fade(line, {.curve = sine_in, .to = 0, .frames = 120});
  }
}

}  // namespace

void battle_bg_anim::play_red_grid() {
  if (on_beat(88)) {
    // Lines are sent at opacity 0 from here to beat 98, so the grid has ten beats, about 5.4
    // seconds, to spread before it is shown.
    alpha1 = alpha2 = 0;
    set_alarm(red_grid, 1);
  }
  if (on_beat(98)) shade_red_grid(bright, dim, 60);
  if (global().effect == EffectLevel::full) {
    // Beats 102, 110 and so on favour the second group and 106, 114 and so on the first, so they
    // swap every four beats. Below full effect the second group is not sent, and the first stays
    // at 0.9.
    if (on_beats({.from = 102, .to = 222, .every = 8})) shade_red_grid(dim, bright, 30);
    if (on_beats({.from = 106, .to = 218, .every = 8})) shade_red_grid(bright, dim, 30);
  }
  if (on_beat(224)) {
    stop_alarm(red_grid);
    fade(all<battle_bg>(), {.curve = sine_in, .to = 0, .frames = 40});
  }
}

void battle_bg_anim::send_red_lines() const {
  // The lifetime covers the crossing: 380 steps at speed 2 take this line from x -60 to 700.
  send_red_line(from_left_and_below, alpha1,
                {.at = {-60, 480}, .angle = 90, .velocity = {2, 0}, .duration = 380});
  send_red_line(from_left_and_below, alpha1,
                {.at = {0, 540}, .angle = 0, .velocity = {0, -2}, .duration = 250});
  if (global().effect != EffectLevel::full) return;
  send_red_line(from_right_and_above, alpha2,
                {.at = {740, 0}, .angle = 270, .velocity = {-2, 0}, .duration = 410});
  send_red_line(from_right_and_above, alpha2,
                {.at = {0, -100}, .angle = 360, .velocity = {0, 2}, .duration = 320});
}

void battle_bg_anim::shade_red_grid(double first_group, double second_group, double frames) {
  const Tween first{.curve = sine_in, .from = alpha1, .to = first_group, .frames = frames};
  const Tween second{.curve = sine_in, .from = alpha2, .to = second_group, .frames = frames};
  // Elements are picked by `a` alone, not by kind. A backdrop that is set up holds 1 there and
  // would count with the second group, so the corridor has to be gone, as it is on beat 97, before
  // the first call on beat 98.
  for (battle_bg& element : all<battle_bg>()) {
    if (element.a == from_left_and_below) fade(element, first);
    if (element.a == from_right_and_above) fade(element, second);
  }
  // Stored only now, because the tweens above start from the old values. Lines sent from here on
  // take the new ones at once.
  alpha1 = first_group;
  alpha2 = second_group;
}

void battle_bg_anim::play_green_grid() {
  if (on_beat(226)) {
    bg = make_bg(battle_bg_kind::full_screen);
    lay_green_grid();
    set_alarm(green_grid, 1);
  }
  if (on_beats({.from = 230, .to = 278, .every = 4}) && global().effect == EffectLevel::full) {
    blink_green_grid();
  }
  if (on_beat(282)) {
    stop_alarm(green_grid);
    fade_out_lines();
  }
}

void battle_bg_anim::send_green_line() { make_green_column(-160, 420); }
