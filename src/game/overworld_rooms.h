// The rooms in which the player walks about.
#pragma once

#include "platform/scene/room.h"

/// The cloister that leads to Quib.
RoomDefinition corridor_room();
/// A yard with one of everything and the door to the test shop. Only the playtest driver goes
/// there.
RoomDefinition test_area_room();
