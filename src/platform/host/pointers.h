#pragma once

#include <SDL_events.h>

#include <array>
#include <optional>
#include <utility>

#include "platform/graphics/display.h"
#include "platform/input/input.h"

/// How a place in the window becomes GUI pixels.
struct PointerSpace {
  Size points;  ///< The window in the desktop's units, which the mouse uses.
  Size pixels;
  GuiMapping gui;
};

/// Reports the mouse and the fingers.
class Pointers {
 public:
  /// Events of other devices are ignored.
  void handle(const SDL_Event& event, const PointerSpace& space, Input& input);

 private:
  using FingerId = std::pair<SDL_TouchID, SDL_FingerID>;

  void handle_finger(const SDL_TouchFingerEvent& event, const PointerSpace& space, Input& input);

  /// A finger keeps the lowest number that was free when it landed.
  std::array<std::optional<FingerId>, touch_count> fingers_;
};
