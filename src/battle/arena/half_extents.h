#pragma once

#include <array>

#include "platform/base/geometry.h"

/// A rectangle, as the distances from a centre to its four sides.
struct HalfExtents {
  double up = 0;
  double down = 0;
  double left = 0;
  double right = 0;

  HalfExtents& extents() { return *this; }

  /// From the centre, clockwise from the top-left one.
  constexpr std::array<Vec2, 4> corners() const {
    return {{{-left, -up}, {right, -up}, {right, down}, {-left, down}}};
  }
};

/// What the makers of rectangular pieces and covers are told.
struct BoardRect {
  double x = 0;
  double y = 0;
  double up = 0;
  double down = 0;
  double left = 0;
  double right = 0;
  double angle = 0;
  double rot = 0;  ///< Degrees of spin a frame.

  template <class Maker>
  Maker& apply_to(Maker& maker) const {
    maker.extents() = {up, down, left, right};
    maker.angle = angle;
    maker.rot = rot;
    return maker;
  }
};

struct BoardCircle {
  double x = 0;
  double y = 0;
  double radius = 0;
};
