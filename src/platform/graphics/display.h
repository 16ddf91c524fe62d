#pragma once

#include "platform/base/geometry.h"

/// Where the GUI layer lies in the window: its point (0, 0) and its scale, in window pixels.
struct GuiMapping {
  Vec2 origin;
  double scale = 1;

  /// The largest mapping that shows all of `content`, centred in the window.
  static GuiMapping fitting(Size content, Size window);

  Vec2 to_gui(Vec2 window_point) const { return (window_point - origin) / scale; }
};

/// How the game's picture reaches the window.
struct Display {
  /// While set, the runtime fits the game surface and the GUI layer to the window by itself.
  /// Otherwise a post-draw handler does both.
  bool automatic = true;
  /// Cleared, frames are stepped but no draw handler runs.
  bool drawing = true;
  GuiMapping gui;
};

Display& display();
