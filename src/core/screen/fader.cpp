/*
 * Covers the game area with one rectangle whose opacity a tween drives. Both calls first remove
 * the tween already on that opacity, since a leftover one would go on writing its own values over
 * the new ones.
 */
#include "core/screen/fader.h"

#include "core/screen/game_area.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(fader, color, alpha);

void fader::on_create() {
  persistent = true;
  depth = -2400;
}

void fader::on_draw_gui() {
  if (alpha > 0) draw::rectangle(game_area, color, alpha);
}

void Fader_Fade(double start, double target, double frames, double delay) {
  fader& overlay = the<fader>();
  Anim_Destroy(overlay, &fader::alpha);
  Anim_Create(overlay, &fader::alpha,
              {.from = start == current_alpha ? overlay.alpha : start,
               .to = target,
               .frames = frames,
               .delay = delay});
}

void Fader_Clear() {
  Anim_Destroy(the<fader>(), &fader::alpha);
  the<fader>().alpha = 0;
}
