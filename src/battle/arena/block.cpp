/*
 * Sets up an invisible wall of one pixel which, if enabled, moves overlapping souls out along a
 * direction that turns with it.
 */
#include "battle/arena/block.h"

#include "assets/sprites.h"
#include "battle/soul/battle_soul.h"
#include "platform/scene/collision.h"

DEFINE_CLASS(block, block_enabled, pushSoulEnabled, pushSoulDirection);

namespace {
constexpr double push_pixels = 0.1;
constexpr int max_pushes = 10000;
}  // namespace

void block::on_create() {
  image = spr_pixel;
  visible = false;
}

void block::on_step() {
  if (!pushSoulEnabled || !is_soul_in_arena()) return;
  const Vec2 push = unit_vector(pushSoulDirection + image_angle) * push_pixels;
  for (battle_soul& soul : all<battle_soul>()) {
    // The cap ends the loop even if the soul never gets free: 10000 pushes of 0.1 make at most
    // 1000 pixels.
    for (int pushes = 0; pushes < max_pushes && overlaps(*this, soul); ++pushes) soul.move_by(push);
  }
}
