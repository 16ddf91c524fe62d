// The show's beats 0 to 97 and 286 to 350: bars and sweeping lines before the corridor.
#include "boss/show/battle_bg_anim.h"
#include "boss/show/lights.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "platform/scene/instances.h"

namespace {

/// It never cuts short a zoom that a turn is running.
void pulse_camera() {
  camera& pulsed = the<camera>();
  for (const auto scale : {&camera::scale_x, &camera::scale_y}) {
    if (Anim_IsExists(pulsed, scale)) continue;
    // A pulse that is still easing back blocks the next one in the same way, axis by axis.
    Anim_Create(pulsed, scale, {.curve = quint_out, .from = 0.95, .to = 1, .frames = 40});
  }
}

void flash_bloom() {
  switch_on_bloom();
  tween_bloom({.curve = quad_out, .from = 0, .to = 1.5, .frames = 5});
  // Strength 1.5 is reached at frame 5 and held to frame 10, and the glow is gone at frame 60.
  tween_bloom({.curve = sine_in, .from = 1.5, .to = 0, .frames = 50, .delay = 10});
}

void send_rising_line() {
  if (global().effect != EffectLevel::full) return;
  battle_bg& line = make_line({.at = {640, 465}, .angle = 180, .velocity = {0, -1.6}});
  fade(line, {.to = 0.7, .frames = 0, .delay = 28});
  // The fade aims below zero, so the line is already invisible shortly before frame 60.
  fade(line, {.curve = cubic_in, .from = 0.5, .to = -0.2, .frames = 20, .delay = 40});
}

void send_side_lines(double speed, double fade_delay) {
  if (global().effect != EffectLevel::full) return;
  // The lines live for 50 steps. The theme's delay of 20 plus these 30 frames ends the fade
  // exactly then, after 125 of travel at speed 2.5; the bridge's delay of 0 ends it at 30.
  const Tween fading{.curve = sine_in, .from = 1, .to = 0, .frames = 30, .delay = fade_delay};
  fade(make_line({.at = {25, 480}, .angle = 90, .velocity = {speed, 0}, .duration = 50}), fading);
  fade(make_line({.at = {615, 0}, .angle = 270, .velocity = {-speed, 0}, .duration = 50}), fading);
}

}  // namespace

void battle_bg_anim::play_intro() {
  if (on_beats({.from = 0, .to = 28, .every = 4})) pulse_camera();
  if (on_beats({.from = 16, .to = 28, .every = 4})) {
    strike_bar({.y = 480, .duration = 100, .peak = 1, .settled = 0.4});
    send_rising_line();
  }
  if (on_beat(31)) {
    fade(bg, {.curve = sine_out, .from = 1, .to = 0.6, .frames = 30});
    tween_fader({.curve = sine_out, .from = 0, .to = 0.2, .frames = 30});
  }
}

void battle_bg_anim::play_theme() {
  if (on_beat(32)) {
    flash_bloom();
    // Beat 31's dimming may still be running and would compete with the two fades below.
    Anim_Destroy(*bg);
    fade(bg, {.curve = sine_out, .from = 0.6, .to = 1, .frames = 5});
    fade(bg, {.curve = sine_out, .from = 1, .to = 0.6, .frames = 50, .delay = 10});
    tween_fader({.curve = sine_out, .from = 0.2, .to = 0, .frames = 5});
    c = make_pulsing_bar(Color::white, 0.8);
  }
  if (on_beats({.from = 32, .to = 60, .every = 4})) {
    pulse_camera();
    strike_bar({.color = light_blue});
  }
  if (on_beats({.from = 32, .to = 60})) send_side_lines(2.5, 20);
  // The bar is only hidden here, not destroyed: the bridge shows the same one again from beat 64.
  if (on_beat(60)) fade(c, {.curve = sine_in, .from = 1, .to = 0, .frames = 30});
  if (on_beat(62)) fade(bg, {.curve = sine_in, .from = 0.6, .to = 1, .frames = 30});
}

void battle_bg_anim::play_bridge() {
  if (on_beats({.from = 64, .to = 92, .every = 4})) {
    fade(c, {.to = 1, .frames = 0, .delay = 5});
    strike_bar({});
    send_side_lines(2, 0);
  }
  if (on_beat(96)) {
    bg->image_alpha = 0.7;
    c.destroy();
  }
  // `bg` stays without a backdrop until the green grid makes a new one on beat 226.
  if (on_beat(97)) bg.destroy();
}

void battle_bg_anim::play_reprise() {
  if (on_beat(286)) {
    // Here `bg` is the full-screen backdrop of the green grid. Turned into a corridor, it also
    // serves the intro when the track starts over.
    bg->become(battle_bg_kind::corridor);
    fade(bg, {.curve = sine_in, .from = 0, .to = 1, .frames = 80});
  }
  if (on_beat(290)) {
    flash_bloom();
    c = make_pulsing_bar(pale_cyan, 1);
  }
  if (on_beats({.from = 290, .to = 350, .every = 4})) pulse_camera();
  if (on_beats({.from = 290, .to = 322, .every = 4})) strike_bar({.color = light_blue});
  if (on_beats({.from = 290, .to = 322}) && !on_beat(305)) send_side_lines(2.5, 20);
  if (on_beat(322)) {
    fade(c, {.curve = sine_in, .from = 1, .to = 0, .frames = 80});
    // The bar was made to last 9999 steps; cut to 80, it ends along with its fade.
    c->duration = 80;
  }
}
