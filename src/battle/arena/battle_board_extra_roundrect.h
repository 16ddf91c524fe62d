/*
 * Declares a holder that has no shape of its own: it makes rectangle and circle parts, places them
 * each step and destroys them when it goes.
 */
#pragma once

#include "battle/arena/battle_board_extra_circle.h"
#include "battle/arena/battle_board_extra_rect.h"
#include "battle/arena/rounded_square.h"

/// Keeps a square with round corners in the arena for as long as it lives.
class battle_board_extra_roundrect
    : public Instance,
      public RoundedSquare<battle_board_extra_rect, battle_board_extra_circle> {
  INSTANCE_CLASS(battle_board_extra_roundrect, Instance);

  void on_create() override { set_alarm(assemble, 1); }
  void on_alarm(int alarm) override;
  void on_step() override { place_parts(position()); }
  // The parts are instances of their own and would otherwise stay in the arena.
  void on_destroy() override { destroy_parts(); }

 private:
  enum Alarm { assemble };
};

struct BoardRoundrect {
  double x = 0;
  double y = 0;
  double size = 100;
  double precision = 20;
};

battle_board_extra_roundrect& Battle_CreateBoardExtraRoundrect(const BoardRoundrect& shape);
