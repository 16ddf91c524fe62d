#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/ref.h"

/// The part of the room that fills the game area. Each room starts with a plain one.
struct View {
  double x = 0;  ///< Its top-left corner before turning.
  double y = 0;
  double width = 0;
  double height = 0;
  /// The room appears turned counter-clockwise by this, about the view's centre.
  double angle = 0;
  /// Kept in the middle, as far as the room's edges allow; the view moves after End Step.
  Ref<Instance> target;

  Rect area() const { return Rect::sized(x, y, width, height); }
  /// The upright rectangle round all that the view shows, turned or not.
  Rect bounds() const;
  void follow_target(Size room);
  /// The room position shown at a point of a game area of that size.
  Vec2 to_room(Vec2 point, Size game_area) const;
};
