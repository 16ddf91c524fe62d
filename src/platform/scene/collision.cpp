/*
 * Tests whether instances overlap or lie outside an area. Both tests try a cheap radius first and
 * build the exact `Shape` only when that leaves the answer open.
 */
#include "platform/scene/collision.h"

#include <algorithm>

namespace {

/// No part of the mask lies farther than this from the instance, however it is turned. It settles
/// most questions without a sine.
double reach(const Instance& instance) {
  const Sprite sprite = instance.mask ? instance.mask : instance.image;
  if (!sprite) return 0;
  const Mask& mask = sprite->mask;
  const double across = std::max(sprite->origin_x - mask.left, mask.right - sprite->origin_x);
  const double down = std::max(sprite->origin_y - mask.top, mask.bottom - sprite->origin_y);
  // Adding the sides never falls short of the diagonal: 3 across and 4 down give 7, while the
  // corner is 5 away. Mirrored scales are negative, hence the absolute values.
  return std::abs(across * instance.image_scale_x) + std::abs(down * instance.image_scale_y);
}

}  // namespace

bool overlaps(const Instance& a, const Instance& b, Vec2 offset) {
  const Vec2 apart = a.position() + offset - b.position();
  const double limit = reach(a) + reach(b);
  // Two instances without sprites have a limit of 0, so they never overlap, even at the same
  // point.
  return dot(apart, apart) < limit * limit && Shape(a, offset).overlaps(Shape(b));
}

bool is_outside(const Instance& instance, Rect area) {
  const auto lies_outside = [&](Rect box) {
    return box.right < area.left || box.left > area.right || box.bottom < area.top ||
           box.top > area.bottom;
  };
  const double radius = reach(instance);
  const Rect widest = Rect::sized(instance.x - radius, instance.y - radius, 2 * radius, 2 * radius);
  if (lies_outside(widest)) return true;
  if (area.contains({widest.left, widest.top}) && area.contains({widest.right, widest.bottom})) {
    return false;
  }
  return lies_outside(Shape(instance).bounds());
}
