#pragma once

#include <cmath>

#include "platform/base/geometry.h"

/// The offset of `point` from `center`, turned counter-clockwise and added to `anchor`.
inline Vec2 RotateAround(Vec2 center, Vec2 point, Vec2 anchor, double degrees) {
  return anchor + rotated(point - center, degrees);
}

struct Vector3 {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr bool operator==(const Vector3&) const = default;

  constexpr Vector3 Add(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3 Sub(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  /// Both work component by component.
  constexpr Vector3 MulScalar(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr Vector3 DivideScalar(Vector3 v) const { return {x / v.x, y / v.y, z / v.z}; }

  constexpr double Dot(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr Vector3 Cross(Vector3 v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }

  double Magnitude() const { return std::sqrt(Dot(*this)); }
  double Distance(Vector3 v) const { return Sub(v).Magnitude(); }
  /// In radians. Unlike an arc cosine, this cannot be rounded out of its domain.
  double Angle(Vector3 v) const { return std::atan2(Cross(v).Magnitude(), Dot(v)); }

  /// A vector of length 0 stays as it is.
  void Normalize() {
    if (const double length = Magnitude(); length != 0)
      *this = DivideScalar({length, length, length});
  }
};
