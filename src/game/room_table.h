#pragma once

#include <vector>

#include "platform/scene/room.h"

/// Every room, with what stands in it. The game starts in the first.
std::vector<RoomDefinition> room_table();
