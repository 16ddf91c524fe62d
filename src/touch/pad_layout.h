#pragma once

#include "platform/base/geometry.h"

/// Where the player has put the touch pad's controls, as kept in "touchconfig.ini". Positions are
/// top-left corners in GUI pixels, and may lie in the window's margins.
struct PadLayout {
  double zx = 454;
  double zy = 338;
  double xx = 538;
  double xy = 294;
  double cx = 623;
  double cy = 253;
  double analog_posx = -42;
  double analog_posy = 232.5;
  double button_scale = 3;
  double analog_scale = 3.5;
  double joystick_type = 0;
  double controls_opacity = 0.5;

  Rect button_area(Vec2 corner) const {
    return Rect::sized(corner.x, corner.y, 27 * button_scale, 29 * button_scale);
  }
  Rect stick_base() const {
    return Rect::sized(analog_posx, analog_posy, 59 * analog_scale, 59 * analog_scale);
  }
};

/// What is missing from the file, or makes no sense, keeps its default.
PadLayout load_pad_layout();
/// When the file cannot be written, standard error says so.
void save_pad_layout(const PadLayout& layout);
