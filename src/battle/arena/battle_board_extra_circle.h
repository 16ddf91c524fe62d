/*
 * Declares a circular piece for the arena's union and its maker.
 */
#pragma once

#include "battle/arena/arena_piece.h"
#include "battle/arena/half_extents.h"

/// A round piece, in the arena's own colours.
class battle_board_extra_circle : public arena_piece {
  INSTANCE_CLASS(battle_board_extra_circle, arena_piece);

  double radius = 60;

  bool contains(Vec2 point) const override;
  Vec2 limit(Vec2 point) const override;
  void drawBorder() const override;

 private:
  void fill(Vec2 offset) const override;
};

// Also registers the piece with the board; one made by plain `create` would not join the arena.
battle_board_extra_circle& Battle_CreateBoardExtraCircle(const BoardCircle& circle);
