/*
 * Turns the soul into a gun: a tap fires towards the tapped place, and in the upward mode confirm
 * fires as well. Each step walks first and aims second, so the angle suits the soul's new place.
 * Shots are separate instances that fly on by themselves, while the crosshair belongs to the soul
 * and goes with it.
 */
#include "battle/soul/battle_soul_yellow.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_soul_yellow, type);
DEFINE_CLASS(battle_soul_yellow_bullet);
DEFINE_CLASS(battle_soul_yellow_target);

namespace {
constexpr double companion_depth = soul_depth + 1;
constexpr double shot_speed = 8;
constexpr double target_spin = 5;
}  // namespace

void battle_soul_yellow::on_create() {
  Parent::on_create();
  image_tint = Color::yellow;
  image_angle = 90;
}

void battle_soul_yellow::on_tap(Vec2 at) {
  if (!is_steerable()) return;
  // The bullet adds 90 back, so a tap at direction 0 gives a shot angle of -90 and a heading of 0.
  image_angle = direction_to(position(), at) - 90;
  shoot(image_angle);
}

void battle_soul_yellow::on_step() {
  Parent::on_step();
  walk_freely();
  take_aim();
  if (type == Aim::upward && is_steerable() && Input_IsPressed(InputAction::confirm)) {
    // The upward aim of 180 makes this 360, and the bullet's own 90 turns that into a heading
    // straight up.
    shoot(image_angle + 180);
  }
}

void battle_soul_yellow::take_aim() {
  if (type == Aim::upward) {
    target_.destroy();
    image_angle = 180;
    return;
  }
  if (!target_) target_ = create<battle_soul_yellow_target>();
  image_angle = direction_to(position(), target_->position()) + 90;
}

void battle_soul_yellow::shoot(double shot_angle) const {
  create<battle_soul_yellow_bullet>(x, y).image_angle = shot_angle;
}

void battle_soul_yellow_bullet::on_create() {
  image = spr_battle_soul_yellow_bullet;
  depth = companion_depth;
  audio().set_gain(snd_shoot, 0.5);
  audio().play(snd_shoot);
}

void battle_soul_yellow_bullet::on_step() {
  // The shooter assigns the angle after `create` returns, so the heading is worked out here and
  // not on creation.
  direction = image_angle + 90;
  speed = shot_speed;
}

void battle_soul_yellow_target::on_create() {
  image = spr_battle_soul_yellow_target;
  depth = companion_depth;
  follow_pointer();
}

void battle_soul_yellow_target::on_end_step() {
  follow_pointer();
  image_angle += target_spin;
}

// The pointer is reported within the game area, so the window's border needs no correction here.
void battle_soul_yellow_target::follow_pointer() {
  move_to(scene().to_room(input().mouse_position()));
}
