#pragma once

#include "battle/arena/arena_cover.h"
#include "battle/arena/block.h"
#include "battle/arena/half_extents.h"
#include "platform/scene/ref.h"

/// A rectangular hole, solid out to the edge of its frame: the blue soul can stand on it.
class battle_board_cover : public arena_cover, public HalfExtents {
  INSTANCE_CLASS(battle_board_cover, arena_cover);

  battle_board_cover() : HalfExtents{40, 40, 40, 40} {}

  double angle = 0;
  double rotate = 0;  ///< Added to `angle` every step.
  double _angle = 0;  ///< The angle at which it stands in this frame.

  Ref<block> _inst_frame_up;
  Ref<block> _inst_frame_left;
  Ref<block> _inst_frame_down;
  Ref<block> _inst_frame_right;

  /// A room point, turned about the centre by `_angle`.
  Vec2 turn_point(Vec2 point) const { return position() + rotated(point - position(), _angle); }

  void draw_hole() const override;
  void draw_frame(Color color) const override;

  void on_create() override;
  void on_step() override;
  void on_cleanup() override;

 private:
  /// A rectangle that is turned by `_angle` about its top-left corner.
  struct Bar {
    Vec2 corner;
    double width = 0;
    double height = 0;
  };

  std::array<Ref<block>*, 4> walls() {
    return {&_inst_frame_up, &_inst_frame_left, &_inst_frame_down, &_inst_frame_right};
  }
  void lay_out_bars();
  void place_wall(block& wall, const Bar& bar) const;
  void draw_bar(const Bar& bar, Color color) const;

  Bar _bg;  ///< The hole.
  Bar _frame_up;
  Bar _frame_left;
  Bar _frame_down;
  Bar _frame_right;
};

struct BoardCover {
  double x = 0;
  double y = 0;
  double left = 0;
  double right = 0;
  double up = 0;
  double down = 0;
  double angle = 0;
  double rotate = 0;
};

battle_board_cover& Battle_CreateBoardCover(const BoardCover& shape);
