/*
 * Moves three bones as one arrow. The arrow's own fields are the source, and each step copies its
 * position, angle, type and lengths onto the bones, so values set directly on a bone for these are
 * overwritten.
 */
#include "boss/bullets/bone_arrow.h"

#include <algorithm>

#include "boss/bullets/bone_makers.h"
#include "core/screen/game_area.h"
#include "platform/scene/collision.h"

DEFINE_CLASS(bone_arrow, length, scale, extra_angle, out, point, auto_destroy, duration);

void bone_arrow::on_create() {
  Parent::on_create();
  for (auto& bone : b) bone = Battle_MakeBone({.x = x, .y = y, .point = true});
}

void bone_arrow::on_alarm(int alarm) {
  if (alarm == expire) return destroy();
  Parent::on_alarm(alarm);
  // The lifetime is set only here, after creation, so that it uses the duration the maker filled
  // in.
  set_alarm(expire, duration);
}

void bone_arrow::on_step() {
  Parent::on_step();
  place_bones();
}

void bone_arrow::place_bones() {
  place(*b[0], length, 0);
  // With length 50, scale 0.4 and extra_angle 30, an arrow at angle 90 has barbs 20 long at 120
  // and 60.
  place(*b[1], length * scale, extra_angle);
  place(*b[2], length * scale, -extra_angle);
}

void bone_arrow::place(battle_bullet_bone& bone, double bone_length, double spread) const {
  bone.move_to(position());
  bone.length = bone_length;
  bone.angle = angle + spread;
  bone.type = type;
  bone.out = out;
}

void bone_arrow::on_outside_room() {
  // The arrow itself is only its tip, which may leave well before the rest.
  const auto has_left = [](const auto& bone) { return !bone || is_outside(*bone, game_area); };
  // A bone that no longer exists counts as having left, so it cannot keep the arrow alive.
  if (auto_destroy && std::ranges::all_of(b, has_left)) destroy();
}

void bone_arrow::on_destroy() {
  for (const auto& bone : b) bone.destroy();
}
