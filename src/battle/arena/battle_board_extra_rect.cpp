#include "battle/arena/battle_board_extra_rect.h"

#include "platform/scene/instances.h"

DEFINE_CLASS(battle_board_extra_rect, up, down, left, right, angle, rot, color_frame);

void battle_board_extra_rect::on_alarm(int /*alarm*/) {
  rect = Battle_CreateBoardExtra({.x = x, .y = y});
}

void battle_board_extra_rect::on_step() {
  if (!rect) return;
  rect->set_corners(*this);
  rect->move_to(position());
  rect->color_frame = color_frame;
  // The piece adds its `rotSpeed` to this angle, so that is where the whole spin so far is kept.
  rect->rot = angle;
  rect->rotSpeed += rot;
}

battle_board_extra_rect& Battle_CreateBoardExtraRect(const BoardRect& shape) {
  return shape.apply_to(create<battle_board_extra_rect>(shape.x, shape.y));
}
