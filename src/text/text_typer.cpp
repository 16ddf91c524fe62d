// The typer over time: keys, waits, and the walk through its text. Where each glyph goes is in
// text_typer_layout.cpp.
#include "text/text_typer.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/flags/flags.h"
#include "core/input/actions.h"
#include "platform/platform.h"
#include "text/commands/typer_commands.h"
#include "text/markup/markup_reader.h"
#include "text/text_hooks.h"

DEFINE_CLASS(text_typer, _surface_target, override_alpha_enabled, override_alpha,
             override_color_text_enabled, width, height, _paused, _speed, _char_frame_remain,
             _sleep, _skippable, _skipping, _instant, _skip_space, _voice, _voice_single, _font,
             _scale_x, _scale_y, _space_x, _space_y, _angle, _shadow, _outline, _shadow_x,
             _shadow_y, _alpha, _alpha_text, _alpha_shadow, _alpha_outline, _rainbow, _effect, _gui,
             _char_x, _char_y, _choice, _face_linked, _char_linked);

namespace {

/// How much macros may insert between two pauses. No page comes near it; it is where a macro that
/// inserts itself comes to an end.
constexpr std::size_t most_inserted_bytes = 16 * 1024;

}  // namespace

// Nothing is typed yet, so the caller can still set fields on the returned typer before its first
// End Step or a direct type_now.
text_typer& TextTyper_Add(double x, double y, double depth, std::string text) {
  auto& typer = create<text_typer>(x, y, depth);
  typer.text = std::move(text);
  return typer;
}

std::string surface_command(SurfaceId surface) {
  return "{surface " + std::to_string(static_cast<int>(surface)) + "}";
}

// Without this, the first place_glyphs would take the distance from the default origin for a move.
void text_typer::on_create() { _origin_previous = position(); }

// Keys come before typing so that a confirm or cancel press takes effect in the same call.
// Speakers and glyphs come last, so they reflect what was just typed. A call that counts down a
// wait types nothing: with a _speed of 2, a letter appears on every third call.
void text_typer::type_now() {
  _voice_played = false;
  place_glyphs();
  read_keys();
  if (!is_finished() && !_paused) {
    if (_sleep > 0) {
      --_sleep;
    } else if (_char_frame_remain > 0) {
      --_char_frame_remain;
    } else {
      type_run();
    }
  }
  update_speakers();
  update_glyphs();
}

void text_typer::read_keys() {
  if (_paused && Input_IsPressed(InputAction::confirm)) _paused = false;
  // Runs after the confirm test, so pressing both keys in one frame resumes and skips. Clearing
  // both waits lets type_now reach type_run at once.
  if (_skippable && !_paused && Input_IsPressed(InputAction::cancel)) {
    _skipping = true;
    _sleep = 0;
    _char_frame_remain = 0;
  }
  if (_choice != none) steer_choice();
}

void text_typer::steer_choice() {
  if (Input_IsPressed(_choice == 0 ? InputAction::right : InputAction::left)) {
    _choice = 1 - _choice;
    audio().play(snd_menu_switch);
  }
  if (!Input_IsPressed(InputAction::confirm)) return;
  // The macro and the flag must be written while _choice still holds the option, before it is
  // reset to none.
  if (!_choice_macro.empty()) _map_macro[_choice_macro] = static_cast<double>(_choice);
  Flag_Set(TempFlag::typer_choice, _choice);
  _choice = none;
  audio().play(snd_menu_confirm);
}

// Hurrying overrides a sleep but never a pause. type_run asks again after each piece, because a
// command may have changed any of these.
bool text_typer::may_type() const {
  return (_sleep == 0 || is_hurried()) && !_paused && !is_finished();
}

/// Up to and including the next letter; when hurried, up to the next pause.
void text_typer::type_run() {
  using Kind = MarkupPiece::Kind;
  while (may_type()) {
    const MarkupPiece piece = read_piece(text, _char_proc, _map_macro);
    if (piece.kind == Kind::command) {
      typer_commands().run(*this, piece.text, piece.arguments);
    } else if (piece.kind == Kind::line_break) {
      break_line();
    } else if (piece.kind == Kind::blank && _skip_space) {
      // Costs no frame: the loop goes on to the next letter. With _skip_space off, a blank falls
      // through to the last branch and waits like a letter.
      type_letter(" ");
    } else if (piece.kind != Kind::nothing) {
      type_letter(piece.text);
      _char_frame_remain = _speed;
      if (!is_hurried()) return;
    }
  }
}

// Ends a skip, so the text after the pause types at its normal pace, but leaves _instant on. With
// both waits cleared, typing resumes on the very frame of the confirm press.
void text_typer::pause() {
  _paused = true;
  _skipping = false;
  _sleep = 0;
  _char_frame_remain = 0;
  _inserted_bytes = 0;
}

void text_typer::insert(std::string_view markup) {
  // The subtraction cannot wrap, as _inserted_bytes never passes the limit. With 16000 of the
  // 16384 bytes used, 384 more still fit, while 385 are dropped whole.
  if (_char_proc > text.size() || markup.size() > most_inserted_bytes - _inserted_bytes) return;
  _inserted_bytes += markup.size();
  text.insert(_char_proc, markup);
}

void text_typer::play_voice() {
  const std::span<const Sound> sounds = sounds_of(_voice);
  // type_now clears _voice_played, so several glyphs in one call sound once. Hurried text is
  // silent.
  if (_voice_played || is_hurried() || sounds.empty()) return;
  const int last = static_cast<int>(sounds.size()) - 1;
  // An index outside the group's sounds, none included, means a random pick.
  const bool is_fixed = _voice_single >= 0 && _voice_single <= last;
  const Sound sound = sounds[is_fixed ? _voice_single : rng().integer(0, last)];
  audio().stop(sound);
  audio().play(sound);
  _voice_played = true;
}

void text_typer::update_speakers() const {
  // The wait between letters is left out on purpose: counting it would make the mouth stop after
  // each letter.
  const bool talking = _sleep == 0 && !_paused && !is_finished();
  if (_face) {
    _face->gui = _gui;
    _face->depth = depth;
    _face->talking = talking;
  }
  set_linked_talking(talking);
}

void text_typer::set_linked_talking(bool talking) const {
  if (_face_linked != none) {
    for (auto& portrait : all<face>()) {
      if (portrait.face_id == _face_linked) portrait.talking = talking;
    }
  }
  if (_char_linked != none) text_hooks().set_figure_talking(_char_linked, talking);
}

// Runs after typing, so new glyphs get the overrides in the same call. Switching an override off
// does not restore the earlier alpha or colours.
void text_typer::update_glyphs() const {
  for (const auto& glyph : _list_inst) {
    glyph->surface_target = _surface_target;
    if (override_alpha_enabled) glyph->alpha = override_alpha;
    if (override_color_text_enabled) glyph->color_text = override_color_text;
  }
}

void text_typer::on_draw() {
  if (!_gui) draw_choice_marker();
}

void text_typer::on_draw_gui() {
  if (_gui) draw_choice_marker();
}

void text_typer::draw_choice_marker() const {
  if (_choice == none) return;
  const Vec2 at = position() + _choice_spots[_choice == 0 ? 0 : 1];
  draw::sprite(spr_battle_soul, 0, {.x = at.x, .y = at.y, .tint = Color::red});
}

// Glyphs and the face are instances of their own and would outlive the typer. Linked figures are
// only told to stop talking, since no later update will do it.
void text_typer::on_cleanup() {
  text.clear();
  clear_page();
  _face.destroy();
  set_linked_talking(false);
}
