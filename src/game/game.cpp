#include "game/game.h"

#include "assets/catalog.h"
#include "core/screen/game_area.h"
#include "game/room_table.h"

GameDefinition vellhaven() {
  return {
      .title = "Vellhaven", .size = game_size, .assets = asset_catalog(), .rooms = room_table()};
}
