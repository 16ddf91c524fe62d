#pragma once

#include <string_view>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/stable_number.h"

/// Names a room, or none when default-constructed.
struct Room {
  std::string_view name;

  /// The same in every build, so saves can hold it; -1 for none.
  constexpr int number() const { return name.empty() ? -1 : stable_number(name); }
  constexpr explicit operator bool() const { return !name.empty(); }
  constexpr bool operator==(const Room&) const = default;
};

struct RoomDefinition {
  Room room;
  /// Creates what stands in the room.
  void (*populate)() = nullptr;
  Size size{640, 480};
  Color background = Color::black;
};
