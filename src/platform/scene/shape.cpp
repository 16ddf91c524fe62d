/*
 * Places an instance's mask or a plain rectangle in the room and tests it against points and other
 * shapes. Each is held as a centre, half sizes and an axis, and turned only when asked. An overlap
 * test first compares upright bounds, then looks for an edge of either outline that separates the
 * two, with ellipses treated as polygons.
 */
#include "platform/scene/shape.h"

#include <algorithm>
#include <array>

namespace {

/// Whether some edge of `a` has all of `b` on its outer side. Both run clockwise on the screen.
bool has_separating_edge(std::span<const Vec2> a, std::span<const Vec2> b) {
  // Starting from the last corner brings in the edge that closes the outline.
  Vec2 from = a.back();
  for (const Vec2 to : a) {
    // Zero means a corner on the edge's line and counts as outside, which is why shapes that only
    // touch do not overlap.
    const auto is_outside = [&](Vec2 corner) { return cross(to - from, corner - from) <= 0; };
    if (std::ranges::all_of(b, is_outside)) return true;
    from = to;
  }
  return false;
}

}  // namespace

Shape::Shape(const Instance& instance, Vec2 offset) : position_(instance.position() + offset) {
  const Sprite sprite = instance.mask ? instance.mask : instance.image;
  if (!sprite) return;
  const Mask& mask = sprite->mask;
  form_ = mask.shape;
  axis_ = unit_vector(instance.image_angle);
  // The centre is measured from the sprite's origin, so a negative scale mirrors it to the other
  // side. Half sizes stay positive: a mask from 0 to 16 with origin 4 and scale -2 has its centre
  // at -8 and a half width of 16.
  center_ = {((mask.left + mask.right) / 2 - sprite->origin_x) * instance.image_scale_x,
             ((mask.top + mask.bottom) / 2 - sprite->origin_y) * instance.image_scale_y};
  half_size_ = {std::abs((mask.right - mask.left) / 2 * instance.image_scale_x),
                std::abs((mask.bottom - mask.top) / 2 * instance.image_scale_y)};
}

Shape::Shape(Rect area)
    : position_{area.left, area.top},
      center_{area.width() / 2, area.height() / 2},
      half_size_{std::abs(center_.x), std::abs(center_.y)} {}

bool Shape::contains(Vec2 point) const {
  if (!has_area()) return false;
  // Flipping the axis's y undoes the turn, so the point can be tested against an upright shape.
  const Vec2 local = rotated(point - position_, Vec2{axis_.x, -axis_.y}) - center_;
  if (form_ == MaskShape::ellipse) {
    const Vec2 unit{local.x / half_size_.x, local.y / half_size_.y};
    return dot(unit, unit) < 1;
  }
  return local.x >= -half_size_.x && local.x < half_size_.x && local.y >= -half_size_.y &&
         local.y < half_size_.y;
}

Rect Shape::bounds() const {
  const Vec2 center = position_ + rotated(center_, axis_);
  // A quarter turn swaps the half sizes, so 10 by 4 reaches 4 by 10. For a turned ellipse this is
  // the bounds of its box, which may be roomy but never too small.
  const Vec2 reach{std::abs(axis_.x) * half_size_.x + std::abs(axis_.y) * half_size_.y,
                   std::abs(axis_.y) * half_size_.x + std::abs(axis_.x) * half_size_.y};
  return {center.x - reach.x, center.y - reach.y, center.x + reach.x, center.y + reach.y};
}

bool Shape::overlaps(const Shape& other) const {
  if (!has_area() || !other.has_area()) return false;
  const Rect a = bounds();
  const Rect b = other.bounds();
  if (!(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)) return false;

  std::array<Vec2, max_corners> own_corners;
  std::array<Vec2, max_corners> other_corners;
  const auto own = outline(own_corners);
  const auto theirs = other.outline(other_corners);
  // Both directions are needed, as the separating edge may belong to just one of the two.
  return !has_separating_edge(own, theirs) && !has_separating_edge(theirs, own);
}

std::span<const Vec2> Shape::outline(std::span<Vec2, max_corners> storage) const {
  static constexpr Vec2 box_corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const bool is_box = form_ == MaskShape::box;
  const int corners = is_box ? 4 : max_corners;
  for (int i = 0; i < corners; ++i) {
    // The negative angle gives the clockwise order that the edge test relies on, with corners 15
    // degrees apart.
    const Vec2 unit = is_box ? box_corners[i] : unit_vector(-360.0 * i / corners);
    const Vec2 local = center_ + Vec2{unit.x * half_size_.x, unit.y * half_size_.y};
    storage[i] = position_ + rotated(local, axis_);
  }
  return storage.first(corners);
}
