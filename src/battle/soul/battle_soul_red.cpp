/*
 * A soul that walks freely and records, once the step is over, whether steering took it somewhere
 * else.
 */
#include "battle/soul/battle_soul_red.h"

#include "assets/sprites.h"

DEFINE_CLASS(battle_soul_red, moving);

void battle_soul_red::on_create() {
  Parent::on_create();
  image = spr_battle_soul_red;
}

void battle_soul_red::on_step() {
  Parent::on_step();
  walk_freely();
}

void battle_soul_red::on_end_step() {
  Parent::on_end_step();
  moving = is_steerable() && position() != previous_position;
}
