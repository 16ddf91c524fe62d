/*
 * Lets markup create blasters. Each function fills a struct from the arguments in a fixed order,
 * takes the optional ones last, and calls the maker only if `done` accepts the whole list. That
 * order is what markup is written against, so a changed order would give existing calls another
 * meaning.
 */
#include "boss/bullets/blaster_makers.h"
#include "boss/scripts/script_rows.h"

namespace {

void make_blaster(const Arguments& arguments) {
  Blaster blaster;
  ScriptArguments read(arguments);
  read(blaster.from.x, blaster.from.y, blaster.from.angle, blaster.to.x, blaster.to.y,
       blaster.to.angle, blaster.delay, blaster.scale.x, blaster.scale.y, blaster.beam);
  read.optional(blaster.sound);
  if (read.done()) Battle_MakePB_Normal(blaster);
}

void make_dashing_blaster(const Arguments& arguments) {
  DashingBlaster blaster;
  ScriptArguments read(arguments);
  read(blaster.from.x, blaster.from.y, blaster.from.angle, blaster.to.x, blaster.to.y,
       blaster.to.angle, blaster.delay);
  read.optional(blaster.dash_speed);
  if (read.done()) Battle_MakePB_Dash(blaster);
}

void make_wobbling_blaster(const Arguments& arguments) {
  WobblingBlaster blaster;
  ScriptArguments read(arguments);
  // Here both places come before both angles, unlike the two scripts above, where each angle
  // follows its own place.
  read(blaster.from.x, blaster.from.y, blaster.to.x, blaster.to.y, blaster.from.angle,
       blaster.to.angle, blaster.scale.x, blaster.scale.y, blaster.type);
  read.optional(blaster.release_delay, blaster.beam_end_delay, blaster.move_time);
  if (read.done()) Battle_MakePB(blaster);
}

}  // namespace

void add_blaster_scripts(ScriptTable& scripts) {
  scripts.add("Battle_MakePB_Normal", make_blaster);
  scripts.add("Battle_MakePB_Dash", make_dashing_blaster);
  scripts.add("Battle_MakePB", make_wobbling_blaster);
}
