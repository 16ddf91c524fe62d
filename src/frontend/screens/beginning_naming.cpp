// Spelling a name from the grid of letters.
#include "frontend/screens/beginning.h"

namespace {

constexpr std::size_t longest_name = 6;
constexpr int no_entry = -1;

constexpr std::string_view first_heading = "为坠入黄昏的人类取名。";
constexpr std::string_view second_heading = "那么，你自己叫什么名字？";
constexpr std::string_view fated_name = "Orlen";
constexpr NameResponse fate{"可惜，这个人类的名字早已注定。"};

}  // namespace

void beginning::build_naming() {
  texts_.add(heading_spot, _progress == Pass::first ? first_heading : second_heading);
  letters_ = texts_.add({120, 152}, name_grid_markup);
  // These follow the order of NamingCommand, whose value highlight_naming() uses as the entry's
  // index.
  add_entry({120, 400}, "退出");
  add_entry({240, 400}, "退格");
  add_entry({440, 400}, "完成");
  highlight_naming();
}

// One area is lit at a time: in the grid no entry matches -1, and among the commands in_grid keeps
// the remembered letter unlit.
void beginning::highlight_naming() const {
  const bool in_grid = _choice_naming == NamingArea::grid;
  highlight_entry(in_grid ? no_entry : static_cast<int>(_choice_naming_command));
  int index = 0;
  for (const auto& glyph : letters_->_list_inst) {
    glyph->color_text = all_corners(entry_color(index++ == _choice_naming_letter && in_grid));
  }
}

void beginning::step_naming() {
  using enum InputAction;
  // Directions pressed in the same frame are applied in turn and before confirm, which therefore
  // acts on where the cursor ends up.
  for (const InputAction direction : {right, left, up, down}) {
    if (Input_IsPressed(direction)) move_cursor(direction);
  }
  if (Input_IsPressed(confirm)) {
    _choice_naming == NamingArea::grid ? pick_letter() : run_command();
  } else if (Input_IsPressed(cancel)) {
    erase_letter();
  }
}

void beginning::move_cursor(InputAction direction) {
  const NamingCursor cursor =
      moved({_choice_naming, _choice_naming_letter, _choice_naming_command}, direction);
  _choice_naming = cursor.area;
  _choice_naming_letter = cursor.letter;
  _choice_naming_command = cursor.command;
  highlight_naming();
}

// In the first pass a letter ends the naming at once. In the second it is appended, and a seventh
// is ignored. The glyph's index must equal the letter's place in the grid.
void beginning::pick_letter() {
  if (_progress == Pass::first) {
    submit_name();
  } else if (_naming_name.size() < longest_name) {
    _naming_name += letters_->_list_inst.at(_choice_naming_letter)->text;
  }
}

void beginning::run_command() {
  switch (_choice_naming_command) {
    // _progress and the letters typed so far survive the return to the title.
    case NamingCommand::quit: show(Screen::title); break;
    case NamingCommand::backspace: erase_letter(); break;
    case NamingCommand::done: submit_name(); break;
  }
}

void beginning::erase_letter() {
  if (!_naming_name.empty()) _naming_name.pop_back();
}

// In the second pass an empty name is ignored and the screen stays. In the first the name can't be
// empty, since fated_name is filled in here.
void beginning::submit_name() {
  if (_progress == Pass::first) {
    _naming_name = fated_name;
    ask_to_confirm(fate);
  } else if (!_naming_name.empty()) {
    ask_to_confirm(respond_to_name(_naming_name));
  }
}
