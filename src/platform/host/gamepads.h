#pragma once

#include <SDL_events.h>

#include <array>

#include "platform/input/input.h"

/// The gamepads that are plugged in. Each takes the lowest device number that is free, and its
/// buttons are numbered as SDL numbers them.
class Gamepads {
 public:
  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  ~Gamepads();

  /// Events of other devices are ignored.
  void handle(const SDL_Event& event, Input& input);
  /// Call it every frame: the motors stop by themselves should the game stall.
  void rumble(const Input& input);

 private:
  static constexpr int capacity = 4;

  void plug_in(int joystick_index);
  void unplug(int device, Input& input);
  /// -1 for a gamepad that has no number.
  int device_of(SDL_JoystickID joystick) const;

  std::array<SDL_GameController*, capacity> pads_{};
};
