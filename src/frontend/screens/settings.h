#pragma once

#include "frontend/screens/screen_text.h"
#include "platform/scene/define_class.h"

/// The settings screen. Each change takes effect and is saved at once.
class settings : public Instance {
  INSTANCE_CLASS(settings, Instance);

  enum class Row { volume, effects, border, fullscreen, rename, info };

  double _text_y = 100;
  bool _key = false;  ///< It is fading out, and keys no longer count.
  Row _choice = Row::volume;

  void on_create() override { rebuild(); }
  void on_begin_step() override;
  void on_step() override;
  void on_draw() override;

 private:
  void rebuild();
  void add_row(Row row, std::string_view markup);
  double row_y(Row row) const;
  void move_cursor(int step);
  void apply_choice() const;

  TyperGroup texts_{"{gui true}{instant true}{shadow false}{font 1}{scale 2}"};
  bool shows_fullscreen_ = false;
};
