/*
 * Switches the shared fader between black and clear at once, first dropping a tween on its alpha
 * that would overwrite the cut.
 */
#include "battle/overlays/flash.h"

#include "assets/sounds.h"
#include "battle/bullets/battle_bullet.h"
#include "core/screen/fader.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

namespace {

void cut_fader_to(double alpha) {
  Anim_Destroy(the<fader>(), &fader::alpha);
  the<fader>().alpha = alpha;
}

void click() { audio().play(snd_noise, {.priority = 1}); }

}  // namespace

void Battle_FlashOn() {
  the<fader>().color = Color::black;
  cut_fader_to(1);
  audio().pause_all();
  // Comes after the pause, which would otherwise hold the click too.
  click();
  destroy_all<battle_bullet>();
}

void Battle_FlashOff() {
  cut_fader_to(0);
  click();
  audio().resume_all();
}
