#pragma once

#include <cstdint>
#include <utility>

#include "playtest/driver.h"

/// The keys of one frame, a bit each.
using Keys = std::uint8_t;

namespace keys {
inline constexpr Keys up = 1, down = 2, left = 4, right = 8, slow = 16, confirm = 32;
inline constexpr std::pair<Keys, Key> codes[] = {{up, Key::up},     {down, Key::down},
                                                 {left, Key::left}, {right, Key::right},
                                                 {slow, Key::x},    {confirm, Key::z}};
}  // namespace keys

/// Plays from the main menu on. It finds its own way through menus and speeches, and steers the
/// soul as it is told.
class Pilot {
 public:
  static constexpr const char* first_command = "room room_menu";

  Pilot();

  /// Runs one frame and answers the keys that were down in it.
  Keys fly(Keys steering);

  int frame() const { return frame_; }
  int turn() const;
  double damage() const;
  bool has_won() const;

 private:
  Keys wanted_keys(Keys steering) const;

  Driver driver_{1, Video::none};
  int frame_ = 0;
  Keys last_keys_ = 0;
};
