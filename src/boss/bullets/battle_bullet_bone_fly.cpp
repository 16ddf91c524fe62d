/*
 * Flies a bone through three stages chained by alarms: it glides to its target, waits and then
 * shoots along its own angle. The speed is tweened from negative to positive, so the bone recoils
 * before it darts forward. Once under way it drops an afterimage each frame unless effects are
 * off, and those fade by themselves. Contact is tested in the bone's own step, as the inherited
 * step isn't called.
 */
#include "boss/bullets/battle_bullet_bone_fly.h"

#include "assets/sprites.h"
#include "battle/controller/states.h"
#include "boss/bullets/battle_bullet_bone.h"
#include "boss/bullets/glide.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_bullet_bone_fly, x_target, y_target, angle_start, angle_target, time_move,
             time_release_delay, color, time);
DEFINE_CLASS(effect_bone_fly);

namespace {

/// White, blue and orange mean what they mean on any bullet.
BulletType as_bullet_type(FlyColor color) { return static_cast<BulletType>(color); }

}  // namespace

void battle_bullet_bone_fly::on_create() {
  Parent::on_create();
  image = spr_battle_bullet_bone_fly;
  image_speed = 0;
  depth = outside_bullet_depth;
  // A maker that sets no target gets a bone that stays in place until launch.
  x_target = x;
  y_target = y;
}

void battle_bullet_bone_fly::on_alarm(int alarm) {
  if (alarm == set_up) glide();
  if (alarm == launch) shoot();
  if (alarm == leave_afterimage) trail();
}

void battle_bullet_bone_fly::glide() {
  image_angle = angle_start;
  glide_to(*this, {x_target, y_target, angle_target}, time_move);
  // With the defaults the launch comes 25 + 15 + 1 = 41 frames after the glide begins.
  set_alarm(launch, time_move + time_release_delay + 1);
}

void battle_bullet_bone_fly::shoot() {
  Anim_Create(*this, &Instance::speed, {.from = 0, .to = -5, .frames = 10});
  // The delay equals the recoil's length, so the two tweens on `speed` don't overlap.
  Anim_Create(*this, &Instance::speed, {.from = -5, .to = 10, .frames = 20, .delay = 10});
  if (global().effect != EffectLevel::none) set_alarm(leave_afterimage, 21);
}

void battle_bullet_bone_fly::trail() {
  auto& afterimage = create<effect_bone_fly>(x, y, depth);
  afterimage.image = image;
  afterimage.image_angle = image_angle;
  afterimage.image_tint = image_tint;
  afterimage.image_scale_x = image_scale_x;
  afterimage.image_scale_y = image_scale_y;
  // Rearming itself makes one afterimage a frame until the bone is gone.
  set_alarm(leave_afterimage, 1);
}

void battle_bullet_bone_fly::on_step() {
  test_soul_contact();
  ++time;
  // The heading follows the picture, so the negative speed moves the bone straight backward.
  direction = image_angle;
  if (std::abs(x - start_position.x) >= 700 || std::abs(y - start_position.y) >= 550) destroy();
}

void battle_bullet_bone_fly::on_draw() {
  // Red has no matching bullet type, so it must be dealt with before the cast, here and in
  // `on_hit`.
  image_tint = color == FlyColor::red ? Color::red : bullet_tint(as_bullet_type(color));
  draw_self();
}

void battle_bullet_bone_fly::on_hit(battle_soul& /*soul*/) {
  if (Battle_GetState() != BattleState::turn) return;
  if (color == FlyColor::red) {
    Player_Hurt(999);
  } else if (hurts_now(as_bullet_type(color))) {
    Player_HurtKR(2);
  }
}

void effect_bone_fly::on_step() {
  const bool lingers = global().effect == EffectLevel::full;
  image_alpha -= lingers ? 0.1 : 0.18;
  image_scale_x -= lingers ? 0.08 : 0.1;
  image_scale_y -= lingers ? 0.08 : 0.1;
  // Ten subtractions of 0.1 from 1 can leave a tiny positive remainder, which the near-equality
  // catches. The quicker fade passes below 0 on its sixth step.
  if (image_alpha < 0 || nearly_equal(image_alpha, 0)) destroy();
}
