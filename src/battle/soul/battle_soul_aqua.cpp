/*
 * Lets the soul walk only while its aura touches a bullet: the aura writes moveable in its step,
 * and walk_freely obeys it through is_steerable.
 */
#include "battle/soul/battle_soul_aqua.h"

#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/bullets/battle_bullet.h"
#include "platform/scene/collision.h"

DEFINE_CLASS(battle_soul_aqua);
DEFINE_CLASS(soul_aren);

void battle_soul_aqua::on_create() {
  Parent::on_create();
  image_tint = Color::cyan;
  aura_ = create<soul_aren>(x, y);
}

void battle_soul_aqua::on_step() {
  Parent::on_step();
  walk_freely();
}

void soul_aren::on_create() {
  image = spr_soul_aren;
  image_tint = Color::cyan;
}

// Overwrites moveable in every step, so a value set elsewhere does not last.
void soul_aren::on_step() { the<battle_soul_aqua>().moveable = touching<battle_bullet>(*this); }

void soul_aren::on_end_step() { move_to(the<battle_soul>().position()); }

void soul_aren::on_draw() { draw_in_arena(*this); }
