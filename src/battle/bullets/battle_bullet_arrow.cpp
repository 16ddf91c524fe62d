/*
 * Steers a spear by distance and direction from the soul: each step shortens _distance and sets
 * the position afresh, so the spear follows a soul that moves. It is used up by a shield, by the
 * soul or by leaving its range.
 */
#include "battle/bullets/battle_bullet_arrow.h"

#include "assets/sprites.h"
#include "battle/soul/battle_soul_green.h"
#include "core/player/player.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_bullet_arrow, _distance, _direction, _speed, range, _dir);

namespace {

enum Look { plain_look, next_look, turning_look };

constexpr double swing_distance = 220;
constexpr int swing_frames = 30;

}  // namespace

void battle_bullet_arrow::on_create() {
  Parent::on_create();
  image = spr_battle_bullet_arrow;
  image_speed = 0;
  depth = -1000;
  collides_with = class_of<soul_block>;
}

void battle_bullet_arrow::on_alarm(int alarm) {
  Parent::on_alarm(alarm);
  // A turning spear starts out backward, so that it points at the soul once it has swung round.
  (follow ? _angle : angle) = _direction + (type == turning ? 180 : 0);
  image_frame = type == turning ? turning_look : plain_look;
  _dir = _direction;
}

void battle_bullet_arrow::on_step() {
  Parent::on_step();
  _distance -= _speed;
  const Vec2 at = the<battle_soul>().position() + unit_vector(_direction) * _distance;
  (follow ? xx : x) = at.x;
  (follow ? yy : y) = at.y;

  // From 500 at speed 2 the swing begins after 140 steps. Once it has changed _direction, the
  // comparison with _dir fails, so no second swing starts.
  if (type == turning && _distance <= swing_distance && _direction == _dir) {
    Anim_Create(*this, &Self::_direction,
                {.curve = sine_in_out, .change = 180, .frames = swing_frames});
  }
  // The distance turns negative once the spear has passed the soul. A spear that starts well
  // beyond 500 needs a larger range too, or its first step destroys it.
  if (std::abs(_distance) > range) destroy();
}

void battle_bullet_arrow::on_collision(Instance& shield) {
  shield.as<soul_block>()->catch_spear();
  destroy();
}

void battle_bullet_arrow::on_hit(battle_soul& /*soul*/) {
  Battle_CallSoulEventHurt();
  Player_Hurt(1);
  destroy();
}

void battle_bullet_arrow::mark_as_next() { image_frame = next_look; }
