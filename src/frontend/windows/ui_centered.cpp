/*
 * Carries a window from waiting to its end. While a ui_dialog exists, on_step does nothing; the
 * first step without one calls on_open, and the later steps call read_keys. A derived class sets
 * the frame's top and height, calls widen_to to show itself and close to go away.
 */
#include "frontend/windows/ui_centered.h"

#include "frontend/windows/cursor.h"
#include "frontend/windows/frame.h"
#include "frontend/windows/ui_dialog.h"
#include "platform/graphics/draw_state.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(ui_centered, _state, _show_width);

void ui_centered::on_create() { depth = -9000; }

void ui_centered::on_step() {
  if (_state != State::waiting) {
    read_keys();
  } else if (!any<ui_dialog>()) {
    _state = State::open;
    on_open();
  }
}

void ui_centered::widen_to(double width) {
  retarget(*this, _show_width, {.curve = cubic_in, .to = width, .frames = 20});
}

void ui_centered::close(int frames) {
  // The alarm and the glide last equally long, so the window is destroyed as its width runs out.
  set_alarm(closed, frames);
  glide(*this, _show_width, 0, frames);
}

void ui_centered::on_alarm(int /*closed*/) { destroy(); }

void ui_centered::on_draw_gui() {
  if (_state == State::waiting) return;
  // _show_width is half the frame's width on the screen: widen_to(304) ends in a frame of 608.
  const Rect frame =
      Rect::sized(game_center.x - _show_width, _frame_top, 2 * _show_width, _frame_height);
  draw_frame(frame);
  {
    const draw::Into sheet(_surface);
    draw_marks();
  }
  // Only the strip between the frame's sides is shown, so the contents are uncovered as the window
  // widens.
  _surface.show_strip(frame.left + frame_thickness, frame.right - frame_thickness);
}
