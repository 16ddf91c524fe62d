#include "battle/overlays/battle_fader.h"

#include "core/screen/game_area.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_fader, color, alpha);

void battle_fader::on_create() { depth = -400; }

void battle_fader::on_draw() {
  if (alpha > 0)
    draw::rectangle(Rect::sized(0, y, game_size.width, game_size.height), color, alpha);
}

bool Battle_FadeFader(double alpha, double frames) {
  Anim_Create(all<battle_fader>(), &battle_fader::alpha, {.to = alpha, .frames = frames});
  return any<battle_fader>();
}
