/*
 * Implements a round cover, which draws itself, and two holders that draw nothing but make and
 * steer other covers. The rectangular holder makes its cover when its alarm goes off and copies
 * its own position, extents and angle to it each step. The rounded one is put together from
 * rectangular holders and round covers.
 */
#include "battle/arena/battle_board_cover_shapes.h"

#include "battle/arena/arena_piece.h"
#include "battle/arena/polygon.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_board_cover_circle, radius);
DEFINE_CLASS(battle_board_cover_rect, up, down, left, right, angle, rot);
DEFINE_CLASS(battle_board_cover_roundrect, size, precision, angle);

bool battle_board_cover_circle::contains(Vec2 point) const {
  return distance(position(), point) <= radius + frame_width;
}

Vec2 battle_board_cover_circle::limit(Vec2 point) const {
  return nearest_on_circle(position(), radius + frame_width, point);
}

void battle_board_cover_circle::draw_hole() const { draw::disc(position(), radius, Color::white); }

void battle_board_cover_circle::draw_frame(Color color) const {
  // A full disc will do for a ring, since the backdrop is later laid over its middle.
  draw::disc(position(), radius + frame_width, color);
}

void battle_board_cover_rect::on_alarm(int /*alarm*/) { rect = create<battle_board_cover>(x, y); }

void battle_board_cover_rect::on_step() {
  // There is no cover until the alarm has gone off.
  if (!rect) return;
  rect->move_to(position());
  rect->extents() = extents();
  // The spin is kept in this holder, whose angle overwrites the cover's each step; the cover's own
  // `rotate` stays 0.
  rect->angle = angle;
  angle += rot;
}

void battle_board_cover_roundrect::on_alarm(int /*alarm*/) {
  make_parts(position(), Battle_CreateBoardCoverRect, Battle_CreateBoardCoverCircle);
}

battle_board_cover_circle& Battle_CreateBoardCoverCircle(const BoardCircle& circle) {
  auto& cover = create<battle_board_cover_circle>(circle.x, circle.y);
  cover.radius = circle.radius;
  return cover;
}

battle_board_cover_rect& Battle_CreateBoardCoverRect(const BoardRect& shape) {
  return shape.apply_to(create<battle_board_cover_rect>(shape.x, shape.y));
}
