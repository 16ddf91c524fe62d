// The name grows and trembles while the player answers, and a yes starts the new game.
#include "assets/sounds.h"
#include "core/flags/flags.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "core/rooms.h"
#include "core/screen/fader.h"
#include "core/settings/options.h"
#include "core/tween/tween.h"
#include "frontend/screens/beginning.h"
#include "platform/platform.h"

namespace {

constexpr double growing_frames = 270;
constexpr int whiteout_frames = 315;
constexpr Color refused_color = rgb(64, 64, 64);

}  // namespace

// Heading and validity must be stored before show(), because building the screen reads both.
void beginning::ask_to_confirm(NameResponse response) {
  _confirm_title = response.heading;
  _confirm_valid = response.may_be_taken;
  show(Screen::confirmation);
}

void beginning::build_confirmation() {
  texts_.add(heading_spot, _confirm_title);
  // In the second pass the entries are no at 0 and yes at 1, matching Answer, which
  // highlight_answer() casts to an index.
  if (_progress == Pass::second) add_entry({146, 400}, "否");
  add_entry({460, 400}, "是");

  // The screen can be built more than once, so each field goes back to its start and loses any
  // running animation before the new one. Over 270 frames x goes from 280 to 200, y from 110 to
  // 230 and the scale from 2 to 7.
  const auto grow = [this](double beginning::*field, double from, double change) {
    this->*field = from;
    Anim_Destroy(*this, field);
    Anim_Create(*this, field, {.change = change, .frames = growing_frames});
  };
  grow(&beginning::_confirm_name_x, name_spot.x, -80);
  grow(&beginning::_confirm_name_y, name_spot.y, 120);
  grow(&beginning::_confirm_name_scale, 2, 5);

  _choice_confirm = Answer::no;
  highlight_answer();
}

void beginning::highlight_answer() const {
  // In the first pass "yes" stands alone, so it is the entry that lights up.
  highlight_entry(static_cast<int>(_choice_confirm));
  // Yes is the last entry in both passes. It is greyed after highlight_entry(), which would
  // otherwise paint over it.
  if (!_confirm_valid) recolor(entries_.back(), refused_color);
}

void beginning::step_confirmation() {
  // The first pass offers no refusal: confirm moves on to the second naming with an empty name.
  if (_progress == Pass::first) {
    if (!Input_IsPressed(InputAction::confirm)) return;
    _progress = Pass::second;
    _naming_name.clear();
    show(Screen::naming);
    return;
  }
  if (Input_IsPressed(InputAction::left)) _choice_confirm = Answer::no;
  if (Input_IsPressed(InputAction::right) && _confirm_valid) _choice_confirm = Answer::yes;
  highlight_answer();
  if (!Input_IsPressed(InputAction::confirm)) return;
  if (_choice_confirm == Answer::yes) {
    show(Screen::confirmed);
  } else {
    show(_mode == Mode::first_launch ? Screen::naming : Screen::title);
  }
}

// New offsets are drawn on every other call and held in between, each within one of zero.
void beginning::tremble() {
  if (_confirm_name_update) {
    _confirm_name_offset_x = rng().real(-1, 1);
    _confirm_name_offset_y = rng().real(-1, 1);
    _confirm_name_angle = rng().real(-1, 1);
  }
  _confirm_name_update = !_confirm_name_update;
}

void beginning::fade_to_new_game() {
  the<fader>().color = Color::white;
  Fader_Fade(current_alpha, 1, whiteout_frames);
  audio().play(snd_cymbal);
  set_alarm(new_game, whiteout_frames);
}

void beginning::start_new_game() {
  Flag_Clear(FlagType::static_record);
  Flag_Clear(FlagType::dynamic);
  Flag_Custom();
  Player_SetName(_naming_name);
  global().name = _naming_name;
  save_option(Option::name);

  the<fader>().color = Color::black;
  Fader_Fade(current_alpha, 0, 20);
  // logo::on_create() sets start, so the logo is shown for the first new game and skipped
  // afterwards.
  scene().go_to(global().start ? room_menu : room_logo);
}
