/*
 * Keeps a set of bones spread round an ellipse and turns them together. The bones are made in the
 * alarm, not at creation, so that the number, sizes and type set by the maker count. Until then
 * on_step does nothing, and afterwards it places each surviving bone anew every step.
 */
#include "boss/bullets/bone_circle.h"

#include "boss/bullets/bone_makers.h"

DEFINE_CLASS(bone_circle, number, size_x, size_y, length, out, point, roting, rot, rott,
             extra_angle, bone_point, enable);

Vec2 bone_circle::point_on_rim(double degrees) const {
  const Vec2 outward = unit_vector(degrees);
  // Each axis is scaled on its own, so with unequal sizes the degrees are not the true bearing
  // from the centre, except along the axes.
  return {x + size_x * outward.x, y + size_y * outward.y};
}

void bone_circle::on_alarm(int /*set_up*/) {
  // This replaces any earlier setting, so a caller that wants placement must choose it after the
  // bones are made.
  enable = RingControl::everything;
  // Keeps the division below from getting a zero. The ring then simply has no bones.
  if (number <= 0) return;
  angle = 360.0 / number;
  for (int i = 0; i <= number; ++i) {
    const Vec2 at = point_on_rim(i * angle);
    bone.emplace_back(Battle_MakeBone({.x = at.x,
                                       .y = at.y,
                                       .length = length,
                                       .type = type,
                                       .angle = i * angle + 90,
                                       .point = bone_point}));
  }
}

void bone_circle::on_step() {
  if (enable == RingControl::not_built) return;
  rott += rot;
  for (int i = 0; i < std::ssize(bone); ++i) {
    // Destroyed bones keep their slot, so the others hold their places and a gap stays in the
    // ring.
    if (!bone[i]) continue;
    battle_bullet_bone& spoke = *bone[i];
    spoke.move_to(point_on_rim(i * angle + rott));
    // With 10 bones and a turn of 5, the bone at index 2 stands at 77 degrees. It is angled at 77
    // if it turns with the ring and at 72 if not.
    const double radial = i * angle + (roting ? rott : 0);
    spoke.angle = (point ? direction_to(spoke.position(), position()) : radial) + extra_angle;
    spoke.out = out;
    if (enable != RingControl::everything) continue;
    spoke.length = length;
    spoke.type = type;
  }
}

void bone_circle::on_destroy() {
  for (const auto& spoke : bone) spoke.destroy();
}
