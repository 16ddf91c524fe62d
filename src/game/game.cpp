#include "game/game.h"

#include "assets/catalog.h"

GameDefinition vellhaven() {
  return {.title = "Vellhaven", .assets = asset_catalog(), .rooms = {{Room{"room_start"}}}};
}
