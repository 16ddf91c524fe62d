/*
 * Does the angle arithmetic, wrapping angles first so that right angles can be matched exactly.
 */
#include "platform/base/geometry.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr double radians_per_degree = std::numbers::pi / 180;
}

Rect Rect::between(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

double wrap_degrees(double degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  const double wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle such as -1e-20 rounds to 360 when a turn is added, which must become 0.
  // NaN fails both comparisons and gives 0 too.
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

Vec2 unit_vector(double degrees) {
  const double wrapped = wrap_degrees(degrees);
  // Cosine and sine of a rounded pi would leave tiny remainders here instead of zeros.
  if (wrapped == 0) return {1, 0};
  if (wrapped == 90) return {0, -1};
  if (wrapped == 180) return {-1, 0};
  if (wrapped == 270) return {0, 1};
  const double radians = wrapped * radians_per_degree;
  return {std::cos(radians), -std::sin(radians)};
}

double direction_to(Vec2 from, Vec2 to) {
  const Vec2 offset = to - from;
  // Two equal points also end here, with 0.
  if (offset.y == 0) return offset.x < 0 ? 180 : 0;
  if (offset.x == 0) return offset.y < 0 ? 90 : 270;
  return wrap_degrees(std::atan2(-offset.y, offset.x) / radians_per_degree);
}
