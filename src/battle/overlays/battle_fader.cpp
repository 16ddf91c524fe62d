#include "battle/overlays/battle_fader.h"

#include "core/tween/tween.h"
#include "platform/scene/instances.h"
#include "platform/scene/scene.h"

DEFINE_CLASS(battle_fader, color, alpha);

void battle_fader::on_create() { depth = -400; }

void battle_fader::on_draw() {
  if (alpha <= 0) return;
  // The view, not the room's first screen, so that a shaking camera shows no unlit edge.
  const Rect seen = scene().view().bounds();
  draw::rectangle(Rect::sized(seen.left, seen.top + y, seen.width(), seen.height()), color, alpha);
}

bool Battle_FadeFader(double alpha, double frames) {
  Anim_Create(all<battle_fader>(), &battle_fader::alpha, {.to = alpha, .frames = frames});
  return any<battle_fader>();
}
