// Anything may go to a room; only src/game/ knows what stands in each.
#pragma once

#include "platform/scene/room.h"

/// Holds `world`, which leaves it before the first frame.
inline constexpr Room room_start{"room_start"};
inline constexpr Room room_beginning{"room_beginning"};
inline constexpr Room room_logo{"room_logo"};
inline constexpr Room room_menu{"room_menu"};
inline constexpr Room room_quickstart{"room_quickstart"};
inline constexpr Room room_settings{"room_settings"};
inline constexpr Room room_credits{"room_credits"};
inline constexpr Room room_corridor{"room_corridor"};
inline constexpr Room room_battle{"room_battle"};
inline constexpr Room room_gameover{"room_gameover"};
inline constexpr Room room_area_0{"room_area_0"};
inline constexpr Room room_shop{"room_shop"};
