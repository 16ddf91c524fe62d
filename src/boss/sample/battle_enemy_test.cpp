/*
 * Sets up a sample enemy with 92 maximum HP and a stock of food, wears KR down by alarm, and
 * creates a `turn_test` at each preparation.
 */
#include "boss/sample/battle_enemy_test.h"

#include "assets/sprites.h"
#include "boss/sample/sample_turns.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "items/food.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_enemy_test, _face, _body);

void battle_enemy_test::on_create() {
  image = spr_battle_enemy_test;
  Player_SetHpMax(92);
  for (int slot = 0; slot < inventory_size; ++slot) Item_Add(class_of<item_kro>);
  Parent::on_create();
  set_alarm(drain_kr, 1);
}

void battle_enemy_test::on_alarm(int /*drain_kr*/) {
  if (Player_GetKR() > 0) Player_SetKR(Player_GetKR() - 1);
  // Set again even when KR is 0, so that KR gained later still drains.
  set_alarm(drain_kr, 30);
}

void battle_enemy_test::on_preparation() { create<turn_test>(); }
