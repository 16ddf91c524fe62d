#pragma once

#include "platform/base/geometry.h"

class Instance;

/// What the transition into a battle needs of the overworld, which fills in
/// `registry<PlayerFigure>()` when the game starts.
struct PlayerFigure {
  /// The player's figure in this room, or null.
  Instance* (*find)() = [] { return static_cast<Instance*>(nullptr); };
  /// Holds the figure still, or lets it go. There may be no figure.
  void (*set_moveable)(bool moveable) = [](bool) {};
  /// Shows an exclamation mark for that many frames.
  void (*exclaim)(Vec2 at, int frames) = [](Vec2, int) {};
};
