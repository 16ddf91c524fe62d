/*
 * Draws each bone at 0.3 of its sprite's size; its creator sets the position, tilt, opacity and
 * speed.
 */
#include "boss/show/battle_bigbonebg.h"

#include "assets/sprites.h"

DEFINE_CLASS(battle_bigbonebg);

void battle_bigbonebg::on_create() {
  depth = -110;
  image = spr_battle_bigbonebg;
  set_image_scale(0.3);
}
