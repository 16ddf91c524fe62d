// Covers that are made and steered just like the arena's extra pieces.
#pragma once

#include "battle/arena/battle_board_cover.h"
#include "battle/arena/rounded_square.h"

/// A round hole. It has no walls, so it hides things without stopping the soul.
class battle_board_cover_circle : public arena_cover {
  INSTANCE_CLASS(battle_board_cover_circle, arena_cover);

  double radius = 60;

  // Both go by the outer edge of the frame.
  bool contains(Vec2 point) const;
  Vec2 limit(Vec2 point) const;

  void draw_hole() const override;
  void draw_frame(Color color) const override;
};

/// From the frame after it was made, keeps a rectangular cover of its own shape.
class battle_board_cover_rect : public Instance, public HalfExtents {
  INSTANCE_CLASS(battle_board_cover_rect, Instance);

  battle_board_cover_rect() : HalfExtents{30, 30, 30, 30} {}

  double angle = 0;
  double rot = 0;  ///< Added to `angle` every step.
  Ref<battle_board_cover> rect;

  void on_create() override { set_alarm(make_cover, 1); }
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_destroy() override { rect.destroy(); }

 private:
  enum Alarm { make_cover };
};

/// Keeps a square hole with round corners for as long as it lives.
class battle_board_cover_roundrect
    : public Instance,
      public RoundedSquare<battle_board_cover_rect, battle_board_cover_circle> {
  INSTANCE_CLASS(battle_board_cover_roundrect, Instance);

  void on_create() override { set_alarm(assemble, 1); }
  void on_alarm(int alarm) override;
  void on_step() override { place_parts(position()); }
  void on_destroy() override { destroy_parts(); }

 private:
  enum Alarm { assemble };
};

battle_board_cover_circle& Battle_CreateBoardCoverCircle(const BoardCircle& circle);
battle_board_cover_rect& Battle_CreateBoardCoverRect(const BoardRect& shape);
