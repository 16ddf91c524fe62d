/*
 * Types the queued dialog entries into a box, one after another. The typer in _inst sets the pace:
 * while it exists no entry is fetched, and once it is gone the next step takes another entry or,
 * with the queue empty, destroys the window. With a choice enabled, both labels are appended to
 * every entry, and the keys steer between them while the typer is paused.
 */
#include "frontend/windows/ui_dialog.h"

#include "assets/sounds.h"
#include "core/input/actions.h"
#include "core/screen/camera.h"
#include "frontend/overworld/char_player.h"
#include "frontend/windows/cursor.h"
#include "frontend/windows/frame.h"
#include "platform/platform.h"

DEFINE_CLASS(ui_dialog, _top, _choose_enable, _choose, _choose_soul);

namespace {

constexpr Vec2 text_inset{14, 10};

/// The window is laid out on a 320x240 grid, and grows with the camera's zoom.
double zoom() { return 1 / the<camera>().scale_x; }

}  // namespace

bool ui_dialog::open(const DialogChoice& choice) {
  if (any<ui_dialog>()) return false;
  auto& window = create<ui_dialog>();
  window._choose_enable = choice.enabled;
  if (choice.enabled) window._choice = choice.labels;
  return true;
}

void ui_dialog::on_create() {
  depth = -9001;
  // Decided once, so the box keeps its place for as long as the window lives.
  _top = is_player_low_in_view();
  the<char_player>()._moveable_dialog = false;
}

void ui_dialog::on_step() {
  if (_inst) {
    if (is_asking()) steer_choice();
  } else if (Dialog_IsEmpty()) {
    destroy();
  } else {
    type_next_entry();
  }
}

Rect ui_dialog::box() const {
  return Rect::sized(16 * zoom(), (_top ? 5 : 160) * zoom(), 289 * zoom(), 76 * zoom());
}

void ui_dialog::type_next_entry() {
  const Vec2 origin = Vec2{box().left, box().top} + text_inset * zoom();
  _inst = TextTyper_Add(origin.x, origin.y,
                        std::string(style) + Dialog_Get() + choice_row() + "{pause}{end}");
}

/// The {choice} commands only note where the labels start, for the heart.
std::string ui_dialog::choice_row() const {
  if (!_choose_enable) return {};
  // The same nine blanks indent the first label and part it from the second, which leaves room for
  // the heart before each.
  const std::string gap(9, ' ');
  return "&&" + gap + "{choice 0}" + _choice[0] + gap + "{choice 1}" + _choice[1];
}

void ui_dialog::steer_choice() {
  if (steer_selection(_choose, 2, CursorAxis::horizontal)) {
    glide(*this, _choose_soul, _choose);
  } else if (Input_IsPressed(InputAction::confirm)) {
    // Confirming only makes a sound here. The answer is whatever _choose was last steered to.
    audio().play(snd_menu_confirm);
  }
}

void ui_dialog::on_draw_gui() {
  draw_frame(box(), 3 * zoom());
  if (is_asking()) draw_choice_heart();
}

void ui_dialog::draw_choice_heart() const {
  const auto& [left, right] = _inst->_choice_spots;
  if (left == right) return;  // The labels come with the entry's last page.
  // _choose_soul runs from 0 at the left label to 1 at the right one; 0.5 puts the heart halfway
  // between.
  draw_heart(_inst->position() + left + (right - left) * _choose_soul, heart_pointing_right,
             zoom() / 2);
}

void ui_dialog::on_cleanup() {
  // The typer is a separate instance, so it has to be destroyed along with its window.
  _inst.destroy();
  the<char_player>()._moveable_dialog = true;
}
