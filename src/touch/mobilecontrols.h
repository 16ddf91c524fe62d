#pragma once

#include "platform/scene/define_class.h"
#include "touch/pad_layout.h"

/// The touch pad: three buttons and a stick, made of on-screen keys. The first press of its
/// settings key lets the player rearrange it, and the third saves the layout.
class mobilecontrols : public Instance, public PadLayout {
  INSTANCE_CLASS(mobilecontrols, Instance);

  int edit = 0;                ///< Presses of the settings key; above 0 in edit mode.
  double analog_center_x = 0;  ///< The knob's top-left corner.
  double analog_center_y = 0;
  double arrowkeys_area_size = 19.675;   ///< How far an arrow's band reaches into the base,
  double arrowkeys_back_area_size = 45;  ///< and how far out of it, before scaling.
  double black_fade = 0;
  double text_black_fade = 0;
  Color button_colour = Color::white;

  /// Leaves exactly one set of on-screen keys, at the present layout.
  void scr_add_keys() const;

  void on_create() override;
  void on_step() override;
  void on_draw_gui_end() override;
  void on_cleanup() override;

 private:
  void add_stick_keys() const;
  void move_knob();
  void count_settings_press();
  void drag_controls();
};
