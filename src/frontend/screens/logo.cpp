/*
 * Plays the logo as a chain of alarms and leaves for the main menu. The first two are set on
 * creation and the later ones each by the one before: crack at frame 120, title at 240, fade-out
 * at 240 + 300 = 540 and departure at 540 + 125 = 665.
 */
#include "frontend/screens/logo.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/globals.h"
#include "core/rooms.h"
#include "core/screen/fader.h"
#include "core/settings/options.h"
#include "core/tween/tween.h"
#include "frontend/screens/screen_text.h"
#include "platform/platform.h"

DEFINE_CLASS(logo, _hint, text_alpha);

namespace {

constexpr double birdsong_ramp_ms = 2000;

}  // namespace

void logo::on_create() {
  set_alarm(crack, 120);
  set_alarm(show_title, 240);
  audio().play(snd_logo);
  // Saved at the start rather than the end, so a logo cut short still counts as seen.
  global().start = true;
  save_option(Option::start);
}

void logo::on_alarm(int alarm) {
  switch (alarm) {
    case crack:
      _hint = true;
      audio().play(snd_hardmode);
      break;
    case show_title:
      Anim_Create(*this, &logo::text_alpha, {.curve = sine_in, .from = 0, .to = 1, .frames = 120});
      audio().set_gain(snd_bird_noise, 0);
      audio().set_gain(snd_bird_noise, 1, birdsong_ramp_ms);
      audio().play(snd_bird_noise);
      set_alarm(fade_out, 300);
      break;
    case fade_out:
      the<fader>().color = Color::black;
      Fader_Fade(current_alpha, 1, 120);
      audio().set_gain(snd_bird_noise, 0, birdsong_ramp_ms);
      set_alarm(leave, 125);
      break;
    case leave:
      scene().go_to(room_menu);
      audio().stop(snd_bird_noise);
      // The fade-out left the gain at 0. It is restored after the stop, so that the birdsong isn't
      // heard again here but can be played later.
      audio().set_gain(snd_bird_noise, 1);
      Fader_Clear();
      break;
  }
}

void logo::on_draw() {
  draw::sprite(spr_logo, _hint ? 1 : 0, {.x = 320, .y = 240, .scale_x = 2, .scale_y = 2});
  draw_game_title(320, text_alpha);
}
