/*
 * Plays a scripted scene in place of an attack, as cues that each fire on one frame of the turn's
 * clock. The cues lean on each other: each tween is given time to finish before the next cue uses
 * the same fader, camera or body offset. The stage is swapped early on, the camera and fader then
 * build up to a covered screen, and the last cue clears both to leave only a text.
 */
#include "battle/widgets/battle_button.h"
#include "battle/widgets/battle_ui.h"
#include "boss/lines/phase_two_lines.h"
#include "boss/turns/boss_turn.h"
#include "core/screen/fader.h"
#include "text/text_typer.h"

/// No attack, but a glimpse of the second phase. It never ends: its last text stays until the game
/// is restarted.
class battle_turn_quib_2_survive : public boss_turn {
  INSTANCE_CLASS(battle_turn_quib_2_survive, boss_turn);

  void on_preparation() override;

 protected:
  void run_timeline() override;
};

DEFINE_CLASS(battle_turn_quib_2_survive);

namespace {

/// Behind the black-out, everything but Quib leaves the stage.
void change_scene() {
  audio().play(mus_phase2_Hard_Mode);
  quib()._head_image = QuibHead::cracked;
  quib()._body_image = QuibBody::phase_two;
  quib()._leg_image = QuibLegs::phase_two;
  quib()._wiggle = QuibSway::slow_bob;

  the<battle_board>().color_frame = Color::black;
  the<battle_ui>().visible = false;
  the<battle_soul>().visible = false;
  for (auto& button : all<battle_button>()) button.visible = false;
}

void toll(double darkness, double zoom, double frames) {
  // The screen starts at `darkness` and clears while the zoom eases back to 1, both over the same
  // time. The first toll, at frame 50, is done by 150, well before the next at 173.
  Fader_Fade(darkness, 0, frames);
  zoom_camera({.curve = quad_out, .from = zoom, .to = 1, .frames = frames});
}

void brace() {
  quib()._body_image = QuibBody::phase_two_braced;
  Anim_Create(quib(), &battle_enemy_quib::_body_x,
              {.curve = quad_out, .from = 0, .to = 1, .frames = 5});
  // The delay equals the first tween's 5 frames, so the body goes out and then back without a
  // jump.
  Anim_Create(quib(), &battle_enemy_quib::_body_x,
              {.curve = quad_out, .from = 1, .to = 0, .frames = 10, .delay = 5});
}

void close_in_to_white() {
  the<fader>().color = Color::white;
  Anim_Create(the<fader>(), &fader::alpha,
              {.curve = sine_in, .from = 0, .to = 1, .frames = 80, .delay = 20});
  // The zoom ends at 504 + 100 = 604, together with the fader's 20 + 80 frames, so the cut at 606
  // finds the screen fully covered.
  zoom_camera({.curve = quad_in, .from = 1, .to = 0.7, .frames = 100});
  Anim_Create(the<camera>(), &Instance::y,
              {.curve = quad_in, .from = 240, .to = 180, .frames = 100});
}

void cut_to_black() {
  audio().stop(mus_phase2_Hard_Mode);
  audio().play(snd_noise);
  the<fader>().color = Color::black;
  // Hidden while the fader still covers the screen, so that clearing it later shows an empty
  // stage.
  quib().visible = false;
}

void show_demo_end() {
  audio().play(snd_ding);
  camera& view = the<camera>();
  // `close_in_to_white` left the scale at 0.7 and y at 180, which would misplace the text.
  view.scale_x = view.scale_y = 1;
  view.y = 240;
  the<fader>().alpha = 0;

  const std::string style =
      "{gui true}{instant true}{shadow false}{font 1}{scale 2}{color `white`}{depth -9999}";
  TextTyper_Add(250, 200, style + std::string(demo_end_text));
}

}  // namespace

void battle_turn_quib_2_survive::on_preparation() {
  Battle_SetBoardSize({65, 65, 65, 65});
  quib()._wiggle = QuibSway::still;
  say(phase_two_threat);
}

void battle_turn_quib_2_survive::run_timeline() {
  // No `Battle_FlashOff` follows: what was playing stays paused for good.
  if (at(1)) Battle_FlashOn();
  if (at(30)) change_scene();
  if (at(50)) toll(1, 0.7, 100);
  if (at(173) || at(319)) toll(0.3, 0.85, 80);
  if (at(461)) brace();
  if (at(504)) close_in_to_white();
  if (at(606)) cut_to_black();
  if (at(666)) show_demo_end();
}
