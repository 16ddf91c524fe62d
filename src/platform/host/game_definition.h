#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/geometry.h"
#include "platform/scene/room.h"

/// All that the runtime needs to know about a game.
struct GameDefinition {
  std::string title = {};
  Size size{640, 480};
  AssetCatalog assets = {};
  Sprite icon = {};
  /// The game starts in the first.
  std::vector<RoomDefinition> rooms = {};
};
