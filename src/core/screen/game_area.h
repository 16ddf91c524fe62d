#pragma once

#include "platform/base/geometry.h"

/// What the player sees of the game, whatever the size of the window.
inline constexpr Size game_size{640, 480};
inline constexpr Rect game_area = Rect::sized(0, 0, game_size.width, game_size.height);
inline constexpr Vec2 game_center{game_size.width / 2, game_size.height / 2};
