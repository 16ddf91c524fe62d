/*
 * Implements a round piece whose `radius` reaches to the inner edge of its frame. Its colours are
 * read from the board at each drawing, so it follows any change there.
 */
#include "battle/arena/battle_board_extra_circle.h"

#include "battle/arena/battle_board.h"
#include "battle/arena/polygon.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_board_extra_circle, radius);

bool battle_board_extra_circle::contains(Vec2 point) const {
  return distance(position(), point) <= radius;
}

Vec2 battle_board_extra_circle::limit(Vec2 point) const {
  return nearest_on_circle(position(), radius, point);
}

void battle_board_extra_circle::drawBorder() const {
  const battle_board& board = the<battle_board>();
  draw::disc(position(), radius + frame_width, board.color_frame);
  // Covers all but a ring of `frame_width`: for a radius of 60, the disc of 65 keeps its outer 5
  // pixels.
  draw::disc(position(), radius, board.color_bg);
}

void battle_board_extra_circle::fill(Vec2 offset) const {
  draw::disc(position() + offset, radius, Color::white);
}

battle_board_extra_circle& Battle_CreateBoardExtraCircle(const BoardCircle& circle) {
  auto& made = create<battle_board_extra_circle>(circle.x, circle.y);
  made.radius = circle.radius;
  the<battle_board>().borders_list.emplace_back(made);
  return made;
}
