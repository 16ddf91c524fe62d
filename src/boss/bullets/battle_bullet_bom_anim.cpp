/*
 * A burst that swells to double size, then fades while shrinking a little, and removes itself.
 */
#include "boss/bullets/battle_bullet_bom_anim.h"

#include "assets/sprites.h"
#include "core/tween/tween.h"

DEFINE_CLASS(battle_bullet_bom_anim);

namespace {

void scale(Instance& burst, const Tween& tween) {
  Anim_Create(burst, &Instance::image_scale_x, tween);
  Anim_Create(burst, &Instance::image_scale_y, tween);
}

}  // namespace

void battle_bullet_bom_anim::on_create() {
  image = spr_battle_bullet_bom_anim;
  scale(*this, {.curve = quad_out, .to = 2, .frames = 10});
  set_alarm(fade, 1);
  // The fade is set up at frame 1, waits 10 and runs for 20, which ends at 31. Change these
  // together.
  set_alarm(vanish, 31);
}

void battle_bullet_bom_anim::on_alarm(int alarm) {
  if (alarm == vanish) return destroy();
  Anim_Create(*this, &Self::image_alpha, {.from = 1, .to = 0, .frames = 20, .delay = 10});
  scale(*this, {.curve = quad_in, .from = 2, .change = -0.3, .frames = 20, .delay = 10});
}
