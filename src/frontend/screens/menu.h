#pragma once

#include "platform/scene/define_class.h"

/// The main menu: the hub that every launch after the first opens on.
class menu : public Instance {
  INSTANCE_CLASS(menu, Instance);

  enum class Entry { start, quick_start, settings, achievements, credits, quit };
  enum Alarm { enter_corridor };

  static constexpr double off_screen_x = -120;

  double sin_x = 0;  ///< The phase of all that sways.
  Entry choice = Entry::start;
  bool key = false;  ///< The game is starting, and keys no longer count.

  // Where each entry has slid to.
  double inst_text_x0 = off_screen_x;
  double inst_text_x1 = off_screen_x;
  double inst_text_x2 = off_screen_x;
  double inst_text_x3 = off_screen_x;
  double inst_text_x4 = off_screen_x;
  double inst_text_x5 = off_screen_x;

  void on_create() override;
  void on_step() override;
  void on_alarm(int alarm) override;
  void on_draw() override;

 private:
  void move_cursor(int step);
  void confirm();
  void start_game();
  void draw_unlock_hint() const;
};
