#pragma once

#include "battle/arena/battle_board_extra.h"
#include "platform/scene/ref.h"

/// Keeps a rectangular piece in the arena for as long as it lives. Move, resize and turn this, and
/// the piece follows. It first shows two frames after this was made.
class battle_board_extra_rect : public Instance, public HalfExtents {
  INSTANCE_CLASS(battle_board_extra_rect, Instance);

  battle_board_extra_rect() : HalfExtents{30, 30, 30, 30} {}

  double angle = 0;
  double rot = 3;  ///< Degrees of spin a frame, on top of `angle`.
  Color color_frame = Color::white;
  Ref<battle_board_extra> rect;

  void on_create() override { set_alarm(make_piece, 1); }
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_destroy() override { rect.destroy(); }

 private:
  enum Alarm { make_piece };
};

battle_board_extra_rect& Battle_CreateBoardExtraRect(const BoardRect& shape);
