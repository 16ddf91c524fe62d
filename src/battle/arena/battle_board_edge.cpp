/*
 * Gives the post its sprite, a fixed height and a depth in front of the arena.
 */
#include "battle/arena/battle_board_edge.h"

#include "assets/sprites.h"

DEFINE_CLASS(battle_board_edge);

void battle_board_edge::on_create() {
  image = spr_battle_board_edge;
  depth = -9999;
  y = 250;
}
