#include "game/room_table.h"

#include "battle/controller/battle.h"
#include "battle/gameover/gameover.h"
#include "core/rooms.h"
#include "game/overworld_rooms.h"
#include "game/world.h"
#include "platform/scene/instances.h"

namespace {

/// Fills a room with one instance of each class, in this order.
template <class... Classes>
void holding() {
  (create<Classes>(), ...);
}

void create_world_once() {
  if (!any<world>()) holding<world>();
}

}  // namespace

std::vector<RoomDefinition> room_table() {
  return {
      {room_start, create_world_once},
      {room_beginning},
      {room_logo},
      {room_menu},
      {room_quickstart},
      {room_settings},
      {room_credits},
      corridor_room(),
      {room_battle, holding<battle>},
      {room_gameover, holding<gameover>},
      test_area_room(),
      {room_shop},
  };
}
