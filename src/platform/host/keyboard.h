#pragma once

#include <SDL_events.h>

#include <map>

#include "platform/input/input.h"

/// Turns the keyboard's events into the game's key codes.
class Keyboard {
 public:
  void handle(const SDL_KeyboardEvent& event, Input& input);
  void release_all(Input& input);

 private:
  void release(SDL_Scancode position, Input& input);

  /// What each key meant when it went down. Two may mean the same, as both Shift keys do.
  std::map<SDL_Scancode, Key> held_;
};
