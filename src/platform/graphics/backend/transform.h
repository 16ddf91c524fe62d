#pragma once

#include "platform/base/geometry.h"

/// An affine map of the plane, given by where the two unit steps and the point (0, 0) land.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  /// Scales, then turns, then moves (0, 0) to `at`.
  static Transform placing(Vec2 at, Vec2 scale, double angle = 0) {
    const Vec2 axis = unit_vector(angle);
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, at};
  }

  constexpr Vec2 of_step(Vec2 step) const { return x_axis * step.x + y_axis * step.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + of_step(point); }
  /// `first`, and then this one.
  constexpr Transform after(const Transform& first) const {
    return {of_step(first.x_axis), of_step(first.y_axis), (*this)(first.origin)};
  }
};
