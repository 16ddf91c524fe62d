/*
 * Gathers title, size, assets, icon and rooms into the one definition that main plays.
 */
#include "game/game.h"

#include "assets/catalog.h"
#include "assets/sprites.h"
#include "core/screen/game_area.h"
#include "game/room_table.h"

GameDefinition vellhaven() {
  return {.title = "Vellhaven",
          .size = game_size,
          .assets = asset_catalog(),
          .icon = spr_window_icon,
          .rooms = room_table()};
}
