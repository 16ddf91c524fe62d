#pragma once

#include "frontend/windows/contents.h"

/// A window that waits for the dialog to end, widens from the middle of the screen and narrows
/// away again. It answers to the keys until it is gone.
class ui_centered : public Instance {
  INSTANCE_CLASS(ui_centered, Instance);

  enum class State { waiting = -1, open, done };

  State _state = State::waiting;
  double _show_width = 0;  ///< In the overworld's pixels, each of which is two on the screen.

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw_gui() override;

 protected:
  /// The dialog has ended.
  virtual void on_open() {}
  virtual void read_keys() {}
  /// Whatever is no text, onto `_surface`.
  virtual void draw_marks() const {}

  void widen_to(double width);
  void close(int frames);

  Contents _surface;
  // On the screen.
  double _frame_top = 0;
  double _frame_height = 0;

 private:
  enum Alarm { closed };
};
