#pragma once

#include <array>
#include <optional>

#include "platform/base/geometry.h"

/// The four ways in which a figure walks and looks, as angles.
enum class Facing { right = 0, up = 90, left = 180, down = 270 };

inline constexpr std::array all_facings{Facing::right, Facing::up, Facing::left, Facing::down};

/// Nothing for any other number than the four angles.
constexpr std::optional<Facing> facing_of(double degrees) {
  for (const Facing facing : all_facings) {
    if (static_cast<int>(facing) == degrees) return facing;
  }
  return std::nullopt;
}

constexpr Facing opposite(Facing facing) { return Facing{(static_cast<int>(facing) + 180) % 360}; }
inline Vec2 unit_vector(Facing facing) { return unit_vector(static_cast<int>(facing)); }

/// One value for each facing.
template <class T>
struct PerFacing {
  std::array<T, all_facings.size()> values;

  T& operator[](Facing facing) {
    return values[static_cast<unsigned>(facing) / 90 % values.size()];
  }
};
