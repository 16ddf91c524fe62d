/*
 * Moves a bullet on its own velocity or in orbit round a target, tests it against the soul each
 * step and turns its image before drawing. An orbit keeps an unturned position in xx and yy, from
 * which orbit() works out the real one in every step.
 */
#include "battle/bullets/battle_bullet.h"

#include "battle/arena/battle_board.h"
#include "battle/soul/battle_soul_yellow.h"
#include "core/family.h"
#include "core/math/vectors.h"
#include "platform/scene/collision.h"

DEFINE_CLASS(battle_bullet, type, disposable, angle, rotate, point_at, angle_offset, follow,
             follow_board, follow_x, follow_y, follow_angle, center_x, center_y, xx, yy, hs, vs,
             _angle);

namespace {

double angle_of(Instance& target) {
  // Nearly every orbit is round the arena, which spares it the search by name.
  if (const auto* board = target.as<battle_board>()) return board->angle;
  const NumberRef angle = target.field("angle");
  return angle ? angle.get() : target.image_angle;
}

}  // namespace

void battle_bullet::on_create() {
  depth = bullet_depth;
  xx = x;
  yy = y;
  set_alarm(set_up, 1);
}

void battle_bullet::on_alarm(int alarm) {
  if (alarm != set_up || !follow) return;
  // The velocity moves into hs and vs before speed is cleared, so that from here on orbit() moves
  // the bullet and the engine does not move it as well.
  hs = hspeed;
  vs = vspeed;
  speed = 0;
  const Instance* target = follow_target.get();
  center_x = target ? target->x : follow_x;
  center_y = target ? target->y : follow_y;
}

void battle_bullet::on_step() {
  if (follow) {
    orbit();
  } else {
    xx = x;
    yy = y;
    angle += rotate;
  }
  test_soul_contact();
  if (type != BulletType::yellow) return;
  if (auto* shot = touching<battle_soul_yellow_bullet>(*this)) {
    shot->destroy();
    destroy();
  }
}

void battle_bullet::orbit() {
  xx += hs;
  yy += vs;
  if (follow_board) follow_target = first<battle_board>();
  // When the target is gone, its last position and angle stay in force.
  if (Instance* target = follow_target.get()) {
    center_x = follow_x = target->x;
    center_y = follow_y = target->y;
    follow_angle = angle_of(*target);
  }
  // The spin counts from the next step: with _angle 10, rotate 5 and a steady follow_angle of 90,
  // the angle is 100 now and 105 next.
  angle = _angle + follow_angle;
  _angle += rotate;
  move_to(RotateAround({center_x, center_y}, {xx, yy}, {follow_x, follow_y}, follow_angle));
}

void battle_bullet::test_soul_contact() {
  if (touching<battle_soul>(*this)) Battle_CallSoulEventBulletCollision(*this);
}

void battle_bullet::on_hit(battle_soul& /*soul*/) {
  Battle_CallSoulEventHurt();
  if (type == BulletType::yellow) disposable = true;
  if (disposable) destroy();
}

void battle_bullet::on_pre_draw() {
  // Without movement there is no direction to face, so angle is left as it is. Moving at 0 degrees
  // with the default offset gives 180.
  if (point_at && position() != previous_position) {
    angle = direction_to(previous_position, position()) + angle_offset;
  }
  image_angle = angle;
}

void battle_bullet::on_draw() {
  draw_in_arena(*this);
  image_tint = bullet_tint(type);
}

bool Battle_IsBulletValid(ClassRef type) { return is_in_family<battle_bullet>(type); }

bool Battle_IsBulletValid(const Instance& instance) {
  return instance.exists() && instance.is<battle_bullet>();
}

bool Battle_CallBulletEventSoulCollision(Instance& caller, Instance& other) {
  // The results of the casts below are used at once, so both kinds are checked first.
  if (!Battle_IsSoulValid(caller) || !Battle_IsBulletValid(other)) return false;
  other.as<battle_bullet>()->on_hit(*caller.as<battle_soul>());
  return true;
}
