#pragma once

#include <span>

#include "platform/base/geometry.h"
#include "platform/scene/instance.h"

/// A mask as it lies in the room: scaled, turned and placed, at sub-pixel precision. Shapes that
/// only touch do not overlap, and one without area overlaps nothing.
class Shape {
 public:
  /// The instance's mask, as if the instance stood `offset` away.
  explicit Shape(const Instance& instance, Vec2 offset = {});
  explicit Shape(Rect area);

  /// The left and top edges of an unturned box are inside, the right and bottom ones outside.
  bool contains(Vec2 point) const;
  bool overlaps(const Shape& other) const;
  /// The upright box round it; just its position for an instance without a mask.
  Rect bounds() const;

 private:
  static constexpr int max_corners = 24;

  bool has_area() const { return half_size_.x > 0 && half_size_.y > 0; }
  /// Its outline as a convex polygon, kept in `storage`.
  std::span<const Vec2> outline(std::span<Vec2, max_corners> storage) const;

  MaskShape form_ = MaskShape::box;
  Vec2 position_;
  Vec2 axis_{1, 0};  ///< Where its own x axis points.
  Vec2 center_;      ///< From `position_`, before turning.
  Vec2 half_size_;
};
