/*
 * Runs a rectangular hole with a frame and four walls. Each step fixes the angle for the frame,
 * lays out the hole and its four bars from the extents, and stretches the walls to match. The
 * drawing methods use the bars as the last step left them, so picture and walls agree.
 */
#include "battle/arena/battle_board_cover.h"

#include "assets/sprites.h"
#include "battle/arena/arena_piece.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_board_cover, up, down, left, right, angle, rotate, _angle);

void battle_board_cover::on_create() {
  Parent::on_create();
  for (Ref<block>* wall : walls()) *wall = create<block>(x, y);
}

void battle_board_cover::on_cleanup() {
  // The walls are separate instances, so they have to be removed along with the cover.
  for (const Ref<block>* wall : walls()) wall->destroy();
}

void battle_board_cover::on_step() {
  // Taken before the spin is added and before the layout, because `turn_point`, the walls and the
  // drawing all read `_angle`.
  _angle = angle;
  angle += rotate;
  lay_out_bars();

  // Each wall reaches from its bar right across the hole.
  const double outer_width = _frame_up.width;
  const double outer_height = _frame_left.height;
  place_wall(*_inst_frame_up, {_frame_up.corner, outer_width, outer_height});
  // The negative height stretches the wall upwards. With 40 on every side it runs from y + 40 to y
  // - 40, while the upper wall runs from y - 45 down to y + 45.
  place_wall(*_inst_frame_down, {_frame_down.corner, outer_width, -_bg.height});
  place_wall(*_inst_frame_left, {_frame_left.corner, outer_width, outer_height});
  place_wall(*_inst_frame_right, {_frame_right.corner, -_bg.width, outer_height});
}

void battle_board_cover::lay_out_bars() {
  const Rect hole{x - left, y - up, x + right, y + down};
  const Vec2 outer_corner{hole.left - frame_width, hole.top - frame_width};
  const double outer_width = left + right + 2 * frame_width;
  const double outer_height = up + down + 2 * frame_width;
  // Each corner is turned about the centre here, and each bar later turns about its own corner by
  // the same angle; together that turns the whole cover rigidly.
  _bg = {turn_point({hole.left, hole.top}), left + right, up + down};
  _frame_up = {turn_point(outer_corner), outer_width, frame_width};
  _frame_left = {turn_point(outer_corner), frame_width, outer_height};
  _frame_down = {turn_point({outer_corner.x, hole.bottom}), outer_width, frame_width};
  _frame_right = {turn_point({hole.right, outer_corner.y}), frame_width, outer_height};
}

void battle_board_cover::place_wall(block& wall, const Bar& bar) const {
  wall.move_to(bar.corner);
  // The wall's image is a single pixel, so its scale is its size in pixels.
  wall.image_scale_x = bar.width;
  wall.image_scale_y = bar.height;
  wall.image_angle = _angle;
}

// Only the alpha of this reaches the picture, so the colour is of no account.
void battle_board_cover::draw_hole() const { draw_bar(_bg, Color::white); }

void battle_board_cover::draw_frame(Color color) const {
  for (const Bar& bar : {_frame_up, _frame_left, _frame_down, _frame_right}) draw_bar(bar, color);
}

void battle_board_cover::draw_bar(const Bar& bar, Color color) const {
  draw::sprite(spr_pixel, 0, {bar.corner.x, bar.corner.y, bar.width, bar.height, _angle, color});
}

battle_board_cover& Battle_CreateBoardCover(const BoardCover& shape) {
  auto& cover = create<battle_board_cover>(shape.x, shape.y);
  // Mind the order: `BoardCover` lists left and right first, `HalfExtents` up and down.
  cover.extents() = {shape.up, shape.down, shape.left, shape.right};
  cover.angle = shape.angle;
  cover.rotate = shape.rotate;
  return cover;
}
