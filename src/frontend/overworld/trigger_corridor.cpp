/*
 * Plays the meeting as a timeline: entering the zone stops the player and starts `time`, and the
 * scene functions act when it reaches certain values. They test for equality, so each beat comes
 * once as the count passes it. The fight's start sets an alarm that puts the room back for another
 * try.
 */
#include "frontend/overworld/trigger_corridor.h"

#include "assets/sounds.h"
#include "battle/encounter/encounter.h"
#include "boss/quib/battle_enemy_quib.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "core/tween/tween.h"
#include "frontend/overworld/char_player.h"
#include "frontend/overworld/char_quib.h"
#include "frontend/overworld/monologue.h"
#include "frontend/overworld/scenery.h"
#include "platform/platform.h"
#include "text/dialog_queue.h"
#include "text/text_typer.h"

DEFINE_CLASS(trigger_corridor, time, start);

namespace {

constexpr Vec2 quib_spot{940, 195};
constexpr double dusk_drift = 80;

void face_the_far_end() {
  char_player& player = the<char_player>();
  player.dir = Facing::right;
  player.image = player.res_idle[Facing::right].sprite;
}

void pan_to_quib(double frames) {
  create<char_quib>(quib_spot.x, quib_spot.y);
  camera& lens = the<camera>();
  // Without this the camera would go on following the player against the pan.
  lens.target = {};
  // Set before the tween is made, which takes its start from here: the pan begins at what is on
  // the screen.
  lens.x = scene().view().x;
  Anim_Create(lens, &Instance::x, {.curve = quad_out, .change = 100, .frames = frames});
  // The reset in `on_alarm` adds the same distance back, so the two must stay equal and this tween
  // must have ended by then. The short scene leaves it 130 frames for 90.
  Anim_Create(all<ow_fader>(), &Instance::x,
              {.curve = quad_out, .change = -dusk_drift, .frames = frames});
  the<char_player>().y = quib_spot.y;
}

void step_out_and_speak() {
  Anim_Create(all<char_quib>(), &char_quib::shadow_alpha,
              {.curve = sine_in, .from = 1, .to = 0, .frames = 60});
  Dialog_Say(corridor_monologue());
}

}  // namespace

void trigger_corridor::on_entered() {
  Parent::on_entered();
  start = true;
  the<char_player>()._moveable_warp = false;
}

void trigger_corridor::on_step() {
  Parent::on_step();
  // Text holds the clock, so the beats of a scene wait for a monologue to be read, however long
  // that takes.
  if (!start || any<text_typer>()) return;
  ++time;
  if (time == 5) face_the_far_end();
  if (global().death_count == 0) {
    run_long_scene();
  } else {
    run_short_scene();
  }
}

void trigger_corridor::run_long_scene() {
  if (time == 30) pan_to_quib(210);
  if (time == 260) audio().play(snd_churchbell);
  // The clock stands while the monologue is on the screen, and the fight follows ten counted
  // frames after this beat.
  if (time == 750) step_out_and_speak();
  if (time == 760) begin_fight();
}

void trigger_corridor::run_short_scene() {
  if (time == 30) pan_to_quib(90);
  if (time == 160) begin_fight();
}

void trigger_corridor::begin_fight() {
  Encounter_Start(quib_encounter, {.exclamation = false});
  set_alarm(reset_corridor, 10);
}

/// Behind the black of the transition: a beaten player finds the room as it is left here.
void trigger_corridor::on_alarm(int /*reset_corridor*/) {
  char_player& player = the<char_player>();
  // The entrance must lie outside the zone: with `_triggered` cleared below, a figure still inside
  // would start the scene again.
  player.move_to(entrance);
  player._moveable_warp = true;
  the<ow_fader>().x += dusk_drift;
  _triggered = false;
  start = false;
  time = 0;
  destroy_all<char_quib>();
}
