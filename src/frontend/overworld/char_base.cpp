/*
 * Walks a figure by the frame counts in `move` and picks its look from where it faces and what it
 * does. Whoever wants it to walk writes a count, and `on_step` spends one frame of it for each
 * way, then calls `update_look`. The looks are tables by facing, filled in `on_create` and open to
 * change by a child afterwards.
 */
#include "frontend/overworld/char_base.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites.h"
#include "battle/arena/block.h"
#include "frontend/overworld/char_player.h"
#include "platform/scene/collision.h"

DEFINE_CLASS_NAMED(char_base, "char", char_id, dir, dir_locked, talking, collision, res_override);

namespace {

/// A figure feels its way in steps this fine, so that it stops flush against a wall.
constexpr double sub_steps_per_pixel = 20;
constexpr double depth_at_top = -2000;

}  // namespace

void char_base::on_create() {
  const Sprite own = image ? image : spr_default;
  for (const Facing facing : all_facings) {
    const bool mirrored = facing == Facing::left;
    res_idle[facing] = {.sprite = own, .flip_x = mirrored};
    res_move[facing] = {.sprite = own, .image = 1, .speed = 1.0 / 3, .flip_x = mirrored};
    res_talk[facing] = {.sprite = own, .image = 1, .speed = 0.5, .flip_x = mirrored};
  }
}

void char_base::on_interact() {
  if (!dir_locked) dir = opposite(the<char_player>().dir);
}

void char_base::on_step() {
  // Each way is walked by itself, so a figure that pushes diagonally against a wall slides along
  // it. The last way in the list sets `dir`: right and up together face up.
  for (const Facing way : all_facings) {
    if (move[way] <= 0) continue;
    if (!dir_locked) dir = way;
    walk(way);
    --move[way];
  }
  update_look();
}

// A lower number is drawn in front, so of two figures the one further down the screen covers the
// other.
void char_base::on_end_step() { depth = depth_at_top - y; }

void char_base::walk(Facing way) {
  const auto offset_after = [way](int steps) {
    return unit_vector(way) * steps / sub_steps_per_pixel;
  };
  // A speed of 2 asks for 40 steps of a twentieth of a pixel. The loop stops before the first
  // blocked one.
  const double wanted = move_speed[way] * sub_steps_per_pixel;
  int taken = 0;
  while (taken < wanted && !is_blocked(offset_after(taken + 1))) ++taken;
  move_by(offset_after(taken));
}

bool char_base::is_blocked(Vec2 offset) const {
  if (!collision) return false;
  for (const block& wall : all<block>()) {
    if (wall.block_enabled && overlaps(*this, wall, offset)) return true;
  }
  return false;
}

void char_base::update_look() {
  const Bearing bearing{dir, talking, move[dir] > 0};
  const bool changed = bearing != _bearing_previous;
  // Kept even under `res_override`, so after that is lifted the look returns only with the next
  // change.
  _bearing_previous = bearing;
  if (!changed || res_override) return;

  const bool walking = std::ranges::any_of(move.values, [](int frames) { return frames > 0; });
  const FigureLook& look = (walking ? res_move : talking ? res_talk : res_idle)[dir];
  image = look.sprite;
  image_frame = look.image;
  image_speed = look.speed;
  // Only the sign changes: a figure scaled to 2 is mirrored at -2.
  image_scale_x = std::copysign(image_scale_x, look.flip_x ? -1 : 1);
}
