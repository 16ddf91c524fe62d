/*
 * Shows a skull that rises into place while turning upright and is then struck. The turn number,
 * read once at creation, picks the ending: up to turn 10 it shakes and shows a block, and later it
 * is thrown off, turns grey and gets its dead eyes. Alarms start the blow and remove the skull in
 * both cases.
 */
#include "boss/bullets/battle_pellocblaster_normal_block.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/controller/battle_script.h"
#include "battle/overlays/battle_damage.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "core/screen/shaker.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_pellocblaster_normal_block, killed);

namespace {
constexpr int last_blocked_turn = 10;
}

void battle_pellocblaster_normal_block::on_create() {
  image = spr_battle_pellocblaster_normal_block;
  image_speed = 0;
  image_angle = 45;
  set_image_scale(0.6);
  depth = -250;
  move_to({320, 320});
  // The change is relative, so move_to has to come first: y goes from 320 to 180.
  Anim_Create(*this, &Self::y, {.curve = cubic_out, .change = -140, .frames = 50});
  Anim_Create(*this, &Self::image_angle, {.curve = cubic_out, .to = 0, .frames = 50});
  if (Battle_GetTurnNumber() <= last_blocked_turn) {
    // One frame more than the rise takes, so the skull is at rest when the shaking starts. Turn 10
    // still comes here, and turn 11 is the first that does not.
    set_alarm(blocked, 51);
  } else {
    set_alarm(knocked_away, 40);
  }
}

void battle_pellocblaster_normal_block::on_alarm(int alarm) {
  if (alarm == blocked) take_blow();
  if (alarm == knocked_away) fly_off();
  if (alarm == turn_grey) image_tint = Color::grey;
  if (alarm == vanish) destroy();
}

void battle_pellocblaster_normal_block::take_blow() {
  Shaker_Create(*this, &Self::x, {.distance = 40, .speed = 2, .decrease = 10});
  audio().play(snd_damage);
  create<battle_damage>(x, y - 130).damage = battle_damage::block;
  set_alarm(vanish, 100);
}

void battle_pellocblaster_normal_block::fly_off() {
  direction = 90;
  speed = 4;
  gravity = 0.1;
  the<fader>().color = Color::white;
  // A white flash that starts at 0.8 and is gone in 20 frames. It uses the one shared fader.
  Anim_Create(the<fader>(), &fader::alpha, {.curve = sine_in, .from = 0.8, .to = 0, .frames = 20});
  audio().play(snd_heavydamage);
  Camera_Shake(CameraShake::rumble(8));
  Anim_Create(*this, &Self::image_angle, {.curve = quad_in, .from = 0, .to = -40, .frames = 120});
  // The eyes start to show after 20 frames and are full at 60, well before the skull vanishes at
  // 200.
  Anim_Create(*this, &Self::killed, {.curve = sine_in, .to = 1, .frames = 40, .delay = 20});
  set_alarm(turn_grey, 10);
  set_alarm(vanish, 200);
}

void battle_pellocblaster_normal_block::on_draw() {
  draw_self();
  // Drawn after the skull so that it lies on top, and turned by the same angle. Its opacity stays
  // 0 until fly_off raises it.
  draw::sprite(spr_killed, 0, {.x = x, .y = y - 20, .angle = image_angle, .alpha = killed});
}
