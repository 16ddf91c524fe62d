/*
 * Keeps the soul running in the direction last pressed, which turn_towards stores by setting one
 * of four flags and clearing the others. Until a first key is pressed no flag is set and the soul
 * stands still. Meanwhile an alarm that sets itself again drops a heart every 4 frames, which
 * shrinks, fades and destroys itself.
 */
#include "battle/soul/battle_soul_orange.h"

#include "assets/sprites.h"
#include "battle/controller/battle_turn.h"
#include "battle/controller/states.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_soul_orange, moveup, movedown, moveleft, moveright);
DEFINE_CLASS(battle_soul_moving_effect);

namespace {

constexpr double stride = 0.15;
constexpr double wall_margin = 0.05;
constexpr double trail_fade = 0.05;

/// Of two directions held together, the later one here wins.
constexpr Side ways[] = {Side::bottom, Side::top, Side::right, Side::left};

}  // namespace

void battle_soul_orange::on_create() {
  Parent::on_create();
  image_tint = Color::orange;
  set_alarm(leave_trail, 5);
}

void battle_soul_orange::on_alarm(int /*alarm*/) {
  create<battle_soul_moving_effect>(x, y);
  set_alarm(leave_trail, 4);
}

void battle_soul_orange::on_step() {
  Parent::on_step();
  if (!is_steerable()) return;
  for (const Side way : ways) {
    if (is_pushed(way)) turn_towards(way);
  }
  for (int steps = walking_sub_steps(); steps > 0; --steps) {
    for (const Side way : ways) {
      // A wall holds the soul up but leaves its flag set, so the run resumes once the way is free.
      if (!runs_towards(way) || is_wall_at(edge(way, wall_margin))) continue;
      nudge(outward(way) * stride);
      turn_towards(way);
    }
  }
}

bool& battle_soul_orange::runs_towards(Side side) {
  // The order must match Side. The array is temporary, but the reference leads to a field of the
  // soul and outlives it.
  return *std::array{&moveleft, &moveright, &moveup, &movedown}[static_cast<int>(side)];
}

void battle_soul_orange::turn_towards(Side side) {
  for (const Side way : ways) runs_towards(way) = way == side;
}

void battle_soul_moving_effect::on_create() {
  image = spr_battle_soul_moving_effect;
  image_tint = Color::orange;
  image_speed = 0;
  if (Battle_GetState() == BattleState::turn) depth = soul_depth + 1;
}

void battle_soul_moving_effect::on_step() {
  image_angle = the<battle_soul>().image_angle;
  image_alpha -= trail_fade;
  set_image_scale(image_scale_x - trail_fade);
  // Half a fade is the limit because repeated subtraction of 0.05 need not land exactly on 0.
  if (image_alpha < trail_fade / 2 || !any<battle_turn>()) destroy();
}
