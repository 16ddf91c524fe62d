/*
 * Runs the soul off to the left, then fades screen and music out before the alarm clears the box.
 */
#include "battle/overlays/battle_result_flee.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/overlays/battle_box.h"
#include "battle/soul/battle_soul.h"
#include "core/music/music.h"
#include "core/screen/fader.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_result_flee, _ended);

void battle_result_flee::on_create() {
  depth = soul_depth;
  image = spr_battle_result_flee;
  image_speed = 0.5;
  move_to(the<battle_soul>().position());
  audio().play(snd_flee);
}

void battle_result_flee::on_step() { x -= 1.5; }

void battle_result_flee::on_outside_room() {
  // The call may come again while the soul is outside; a repeat would restart the fades and the
  // alarm.
  if (_ended) return;
  _ended = true;
  the<fader>().color = Color::black;
  Fader_Fade(current_alpha, 1, 18);
  BGM_SetVolume(battle_music_slot, 0, 18);
  // Two frames after the fades end.
  set_alarm(clear_box, 20);
}

void battle_result_flee::on_alarm(int /*alarm*/) {
  Battle_SetDialog();
  BGM_Stop(battle_music_slot);
}
