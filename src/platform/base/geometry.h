// Points, rectangles and angles. Angles are degrees, counter-clockwise on a screen whose y grows
// downward: 0 points right and 90 up.
#pragma once

#include <cmath>

struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;

  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect sized(double left, double top, double width, double height) {
    return {left, top, left + width, top + height};
  }
  /// The rectangle between two opposite corners, given in any order.
  static Rect between(Vec2 a, Vec2 b);

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  /// Edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
  }
  constexpr bool operator==(const Rect&) const = default;
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double distance(Vec2 a, Vec2 b) { return std::sqrt(dot(b - a, b - a)); }

/// The same angle from 0 up to, but not including, 360.
double wrap_degrees(double degrees);

/// The step of length 1 in a direction. Right angles are exact.
Vec2 unit_vector(double degrees);
inline double cos_degrees(double degrees) { return unit_vector(degrees).x; }
inline double sin_degrees(double degrees) { return -unit_vector(degrees).y; }

/// The direction from one point to another, from 0 up to 360; 0 when they are the same.
double direction_to(Vec2 from, Vec2 to);

/// An offset turned so that its x axis lies along `axis`, a unit vector.
constexpr Vec2 rotated(Vec2 offset, Vec2 axis) {
  return {offset.x * axis.x - offset.y * axis.y, offset.x * axis.y + offset.y * axis.x};
}
inline Vec2 rotated(Vec2 offset, double degrees) { return rotated(offset, unit_vector(degrees)); }

/// Equality for reals that were reached by adding up steps.
inline bool nearly_equal(double a, double b) { return std::abs(a - b) <= 1e-5; }
