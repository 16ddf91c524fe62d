/*
 * Builds the rounded square from rectangle and circle pieces when its alarm goes off, a frame
 * after creation, which leaves the maker time to set `size` and `precision` first.
 */
#include "battle/arena/battle_board_extra_roundrect.h"

#include "platform/scene/instances.h"

DEFINE_CLASS(battle_board_extra_roundrect, size, precision, angle);

void battle_board_extra_roundrect::on_alarm(int /*alarm*/) {
  make_parts(position(), Battle_CreateBoardExtraRect, Battle_CreateBoardExtraCircle);
}

battle_board_extra_roundrect& Battle_CreateBoardExtraRoundrect(const BoardRoundrect& shape) {
  auto& made = create<battle_board_extra_roundrect>(shape.x, shape.y);
  made.size = shape.size;
  made.precision = shape.precision;
  return made;
}
