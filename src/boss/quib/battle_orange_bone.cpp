/*
 * A floating bone is faded in, stretched and settled by queued tweens, while two alarms keep its
 * spin and bob going. The shards need no alarm: each gets its throw once, on creation, and gravity
 * does the rest.
 */
#include "boss/quib/battle_orange_bone.h"

#include "assets/sprites.h"
#include "core/tween/tween.h"
#include "platform/base/random.h"

DEFINE_CLASS(battle_orange_bone);
DEFINE_CLASS(battle_orange_bone_shard);

void battle_orange_bone::on_create() {
  image = spr_battle_orange_bone;
  image_scale_y = 0.7;
  image_alpha = 0;

  // It pops up stretched, and settles.
  Anim_Create(*this, &Instance::image_alpha, {.to = 1, .frames = 10, .delay = 10});
  // The second stretch is delayed by 20 frames, which is the first one's delay of 10 plus its 10
  // frames, so the two join at a scale of 2.
  Anim_Create(*this, &Instance::image_scale_y,
              {.curve = sine_in, .from = 0, .to = 2, .frames = 10, .delay = 10});
  Anim_Create(*this, &Instance::image_scale_y,
              {.curve = sine_out, .from = 2, .to = 0.8, .frames = 10, .delay = 20});
  set_alarm(spin, 1);
  set_alarm(bob, 1);
}

void battle_orange_bone::on_alarm(int alarm) {
  const auto swing = [&](double Instance::*field, Curve curve, double from, double to, int half) {
    const double frames = half;
    Anim_Create(*this, field, {.curve = curve, .from = from, .to = to, .frames = frames});
    Anim_Create(*this, field,
                {.curve = curve, .from = to, .to = from, .frames = frames, .delay = frames});
    // The swing goes out and back in 2 * half frames, so the same alarm returns as it ends: after
    // 80 frames for the spin and 100 for the bob.
    set_alarm(alarm, 2 * half);
  };
  if (alarm == spin) swing(&Instance::image_scale_x, sine_in_out, 0.8, -0.8, 40);
  // The bob reads y afresh each time, so it has to be back at its start by then or the bone would
  // drift.
  if (alarm == bob) swing(&Instance::y, quad_in_out, y, y - 20, 50);
}

void battle_orange_bone_shard::on_create() {
  image = spr_battle_orange_bone_shard;
  image_speed = 0.25;
  set_image_scale(0.5);
  gravity = 0.1;
  speed = 3.5;
  direction = rng().real(0, 360);
}
