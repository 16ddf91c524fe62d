#pragma once

#include <algorithm>

#include "platform/graphics/draw.h"

/// An enemy's health: green for what is left, over `lost`.
struct HpBar {
  Rect area;
  double hp = 0;
  double hp_max = 0;
  Color lost = Color::red;
  double alpha = 1;

  /// A bar without a maximum is empty.
  double filled_width() const {
    return hp_max > 0 ? area.width() * std::clamp(hp / hp_max, 0.0, 1.0) : 0;
  }

  void draw() const {
    draw::rectangle(area, lost, alpha);
    draw::rectangle(Rect::sized(area.left, area.top, filled_width(), area.height()), Color::green,
                    alpha);
  }
};
