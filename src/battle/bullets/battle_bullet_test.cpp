/*
 * Gives an ordinary bullet its own sprite, scaled up twenty times.
 */
#include "battle/bullets/battle_bullet_test.h"

#include "assets/sprites.h"

DEFINE_CLASS(battle_bullet_test);

void battle_bullet_test::on_create() {
  Parent::on_create();
  image = spr_battle_bullet_test;
  set_image_scale(20);
}
