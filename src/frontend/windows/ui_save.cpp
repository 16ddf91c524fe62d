/*
 * Shows the stored save and lets the player overwrite it. In State::open the keys steer between
 * Save and Return; write_save moves on to State::done, where confirm or cancel just closes the
 * window. show_summary clears every text, labels included, so labels and messages have to be added
 * after it.
 */
#include "frontend/windows/ui_save.h"

#include "assets/sounds.h"
#include "core/input/actions.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "frontend/overworld/char_player.h"
#include "frontend/windows/cursor.h"
#include "platform/platform.h"

DEFINE_CLASS(ui_save, _choice, _choice_soul);

namespace {

constexpr Vec2 first_choice{170, 240};
constexpr double choice_spacing = 180;

}  // namespace

void ui_save::on_create() {
  Parent::on_create();
  _frame_top = 118;
  _frame_height = 174;
  the<char_player>()._moveable_save = false;
}

void ui_save::on_open() {
  // Widening starts here and not in on_create, so nothing moves while the dialog still runs. The
  // full frame is 424 wide.
  widen_to(212);
  show_summary(load_save_summary(SummaryReader::save_window));
  _texts.add(first_choice, "Save", _surface);
  _texts.add(first_choice + Vec2{choice_spacing, 0}, "Return", _surface);
}

void ui_save::show_summary(const SaveSummary& summary, const std::string& color) {
  _texts.clear();
  // The name is escaped because a brace in it would otherwise be read as the start of a command.
  _texts.add({140, 140}, color + escape_markup(summary.name), _surface);
  _texts.add({294, 140}, color + summary.level, _surface);
  keep_left_of(516, _texts.add({452, 140}, color + summary.play_time, _surface));
  _texts.add({140, 180}, color + summary.room, _surface);
}

void ui_save::read_keys() {
  const bool is_choosing = _state == State::open;
  const bool confirmed = Input_IsPressed(InputAction::confirm);
  if (is_choosing && steer_selection(_choice, choice_count, CursorAxis::horizontal)) {
    glide(*this, _choice_soul, _choice);
  } else if (is_choosing && confirmed && _choice == save) {
    // Only Save gets here. Confirming on Return falls through to the next branch and closes, as
    // does any confirm after saving.
    write_save();
  } else if (confirmed || Input_IsPressed(InputAction::cancel)) {
    close(20);
  }
}

void ui_save::write_save() {
  // Set before the attempt, so success and failure alike end the choosing and hide the heart.
  _state = State::done;
  if (Player_Save(0)) {
    const std::string yellow = "{color `yellow`}";
    audio().play(snd_save);
    show_summary(current_save_summary(SummaryReader::save_window), yellow);
    _texts.add(first_choice, yellow + "File Saved.", _surface);
  } else {
    // After a failure the summary is read from the save again, not from the running game, so the
    // window doesn't show progress that wasn't stored.
    show_summary(load_save_summary(SummaryReader::save_window));
    _texts.add(first_choice, "{color_text `red`}Save failed.", _surface);
  }
}

void ui_save::draw_marks() const {
  // The heart stands at x 151 for Save and at 151 + 180 = 331 for Return.
  if (_state == State::open) draw_heart({151 + choice_spacing * _choice_soul, 255});
}

void ui_save::on_cleanup() {
  _texts.clear();
  the<char_player>()._moveable_save = true;
}
