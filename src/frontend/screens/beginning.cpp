// What the screens of `beginning` have in common. Each has a file of its own beside this one.
#include "frontend/screens/beginning.h"

#include "assets/fonts.h"
#include "assets/sprites.h"

DEFINE_CLASS(beginning, _menu, _mode, _progress, _choice, _choice_naming, _choice_naming_letter,
             _choice_naming_command, _choice_confirm, _confirm_valid, _confirm_name_x,
             _confirm_name_y, _confirm_name_scale, _confirm_name_offset_x, _confirm_name_offset_y,
             _confirm_name_angle, _confirm_name_update);

// Texts and entries are dropped together before the new screen adds its own, so entries_ holds
// nothing from the last screen and its indices start again at 0. The confirmed screen adds no
// texts and just starts the fade.
void beginning::show(Screen screen) {
  _menu = screen;
  texts_.clear();
  entries_.clear();
  switch (screen) {
    case Screen::title: build_title(); break;
    case Screen::naming: build_naming(); break;
    case Screen::confirmation: build_confirmation(); break;
    case Screen::confirmed: fade_to_new_game(); break;
  }
}

void beginning::add_entry(Vec2 at, std::string_view label) {
  entries_.emplace_back(texts_.add(at, label));
}

// An index that matches no entry, such as -1, leaves them all unlit. highlight_naming() relies on
// this while the cursor is in the grid.
void beginning::highlight_entry(int chosen) const {
  int index = 0;
  for (const auto& entry : entries_) recolor(entry, entry_color(index++ == chosen));
}

void beginning::on_step() {
  switch (_menu) {
    case Screen::title:
      _mode == Mode::first_launch ? step_first_launch() : step_saved_game();
      break;
    case Screen::naming: step_naming(); break;
    case Screen::confirmation: step_confirmation(); break;
    // No keys are read here, so the answer can't change while the alarm for the new game runs.
    case Screen::confirmed: break;
  }
}

void beginning::on_draw() {
  if (_menu == Screen::title && _mode == Mode::saved_game) {
    draw::sprite(spr_bg_area_1, 0, {.y = -120});
  }
}

void beginning::on_draw_gui() {
  if (_menu == Screen::title) return;
  if (_menu == Screen::naming) {
    draw::text(font_determination_mono, _naming_name, name_spot, {.scale_x = 2, .scale_y = 2});
    return;
  }
  // Reached on the confirmed screen too, so the name goes on trembling through the whiteout,
  // though show() has cleared the texts.
  tremble();
  draw::text(font_determination_mono, _naming_name,
             {_confirm_name_x + _confirm_name_offset_x, _confirm_name_y + _confirm_name_offset_y},
             {.scale_x = _confirm_name_scale,
              .scale_y = _confirm_name_scale,
              .angle = _confirm_name_angle});
}
