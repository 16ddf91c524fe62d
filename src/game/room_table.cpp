/*
 * Pairs each room with the function that fills it. Rooms that only need instances use holding with
 * their classes; the logo and the first room have functions of their own, and the two overworld
 * rooms bring complete definitions. The game starts in the first entry, which creates the world.
 */
#include "game/room_table.h"

#include "assets/sprites.h"
#include "battle/controller/battle.h"
#include "battle/gameover/gameover.h"
#include "core/rooms.h"
#include "frontend/overworld/hints.h"
#include "frontend/screens/beginning.h"
#include "frontend/screens/credits.h"
#include "frontend/screens/logo.h"
#include "frontend/screens/menu.h"
#include "frontend/screens/quick_start.h"
#include "frontend/screens/settings.h"
#include "frontend/shop/shop.h"
#include "game/overworld_rooms.h"
#include "game/world.h"
#include "platform/scene/instances.h"

namespace {

/// Fills a room with one instance of each class, in this order.
template <class... Classes>
void holding() {
  (create<Classes>(), ...);
}

// The world is persistent, so it may still be there when this room is entered again. A second one
// would step the tweens and count the play time twice.
void create_world_once() {
  if (!any<world>()) holding<world>();
}

// Not a plain holding, because the border hint needs its sprite set after it is created.
void fill_logo_room() {
  create<logo>();
  create<hint_border>().sprite = spr_border_simple;
}

}  // namespace

std::vector<RoomDefinition> room_table() {
  return {
      {room_start, create_world_once},
      {room_beginning, holding<beginning>},
      {room_logo, fill_logo_room},
      {room_menu, holding<menu>},
      {room_quickstart, holding<quick_start>},
      {room_settings, holding<settings>},
      {room_credits, holding<credits>},
      corridor_room(),
      {room_battle, holding<battle>},
      {room_gameover, holding<gameover>},
      test_area_room(),
      {room_shop, holding<shop>},
  };
}
