#include "game/overworld_rooms.h"

#include "assets/sprites.h"
#include "battle/arena/block.h"
#include "core/rooms.h"
#include "frontend/overworld/char_player.h"
#include "frontend/overworld/fixtures.h"
#include "frontend/overworld/hints.h"
#include "frontend/overworld/scenery.h"
#include "frontend/overworld/trigger_corridor.h"
#include "frontend/overworld/trigger_warp.h"
#include "platform/scene/instances.h"

namespace {

/// A wall or a zone that covers `area`.
template <class T>
T& stretch_over(Rect area) {
  T& made = create<T>(area.left, area.top);
  made.image_scale_x = area.width();
  made.image_scale_y = area.height();
  return made;
}

/// The picture, with walls all round its walkable floor.
void lay_out(Sprite backdrop, Rect floor) {
  constexpr double thickness = 20;
  const auto [left, top, right, bottom] = floor;
  create<hint_border>().sprite = spr_border_simple;
  create<ow_backdrop>().image = backdrop;
  stretch_over<block>({left - thickness, top - thickness, right + thickness, top});
  stretch_over<block>({left - thickness, bottom, right + thickness, bottom + thickness});
  stretch_over<block>({left - thickness, top, left, bottom});
  stretch_over<block>({right, top, right + thickness, bottom});
}

/// A figure with a solid foot, which the player can walk behind but not through.
template <class T>
T& stand(double x, double y) {
  T& figure = create<T>(x, y);
  const double half_width = figure.image_width() / 2;
  stretch_over<block>({x - half_width, y - 8, x + half_width, y});
  return figure;
}

void populate_corridor() {
  constexpr Rect floor{24, 146, 1016, 220};
  lay_out(spr_corridor, floor);
  create<char_player>(trigger_corridor::entrance.x, trigger_corridor::entrance.y);
  stretch_over<trigger_corridor>({764, floor.top, 784, floor.bottom});
  // The last two lie beyond the room and slide into view. The player stops behind the fifth,
  // which hides their step into line with Quib; the pan then draws it aside.
  for (const double x : {10, 270, 530, 790, 1058, 1370}) create<ow_pillar>(x, 0);
  create<ow_fader>();
}

void populate_test_area() {
  constexpr Vec2 before_door{160, 140};
  lay_out(spr_test_area, {20, 104, 300, 220});
  create<char_player>(before_door.x, before_door.y);
  create<hint_landmark>(before_door.x, before_door.y).landmark_id = 0;
  auto& door = stretch_over<trigger_warp>({144, 104, 176, 110});
  door.target_room = room_area_0;
  door.target_landmark = 0;
  stand<char_sign>(116, 122).text = "* DETERMINATION.";
  stand<char_save>(60, 170);
  stand<char_box>(260, 124);
}

}  // namespace

RoomDefinition corridor_room() { return {room_corridor, populate_corridor, {1040, 240}}; }

RoomDefinition test_area_room() { return {room_area_0, populate_test_area, {320, 240}}; }
