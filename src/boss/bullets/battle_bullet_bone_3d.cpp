/*
 * Spins a solid's corners in three dimensions and lays a flat bone along each edge. The first step
 * builds the bones, so the maker has until then to set the shape and duration. After that every
 * step advances the angles, projects the corners and places the bones, which do the hurting
 * themselves.
 */
#include "boss/bullets/battle_bullet_bone_3d.h"

#include "boss/bullets/bone_makers.h"

DEFINE_CLASS(battle_bullet_bone_3d, enable, anglex, angley, anglez, angxs, angys, angzs, scalex,
             scaley, scalez, shape, type, out, duration, gap);

namespace {

/// Turns the first axis toward the second.
void turn(double& first, double& second, double degrees) {
  const Vec2 turned = rotated({first, second}, -degrees);
  first = turned.x;
  second = turned.y;
}

}  // namespace

void battle_bullet_bone_3d::build() {
  enable = true;
  wireframe_ = wireframe_of(shape);
  bones_.resize(wireframe_.edges.size());
  // They start out at a far-off point, and the same step then moves them onto their edges.
  for (auto& bone : bones_) bone = Battle_MakeBone({.x = 900, .y = 900, .type = type, .out = out});
  // It was made a frame ago, and that frame counts.
  set_alarm(expire, duration - 1);
  // One frame less leaves 0 here, so a lifetime of one frame is ended directly.
  if (duration == 1) destroy();
}

void battle_bullet_bone_3d::on_step() {
  if (!enable) build();
  anglex += angxs;
  angley += angys;
  anglez += angzs;
  for (std::size_t edge = 0; edge < bones_.size(); ++edge) {
    const auto [a, b] = wireframe_.edges[edge];
    lay_along(*bones_[edge], project(wireframe_.vertices[a]), project(wireframe_.vertices[b]));
  }
}

Vector3 battle_bullet_bone_3d::project(Vector3 vertex) const {
  // Scaling precedes the turns, so it stretches the solid along its own axes. The turns depend on
  // their order too.
  Vector3 point = vertex.MulScalar({scalex, scaley, scalez});
  turn(point.y, point.z, anglex);
  turn(point.z, point.x, angley);
  turn(point.x, point.y, anglez);
  return point;
}

void battle_bullet_bone_3d::lay_along(battle_bullet_bone& bone, Vector3 a, Vector3 b) const {
  const Vec2 from{a.x, a.y};
  const Vec2 to{b.x, b.y};
  bone.move_to(position() + (from + to) / 2);
  // A flat edge of 100 with a gap of 40 gives 100 + 10 - 40 - 100 / 5 = 50. A difference in depth
  // raises the divisor and so shrinks the last term.
  bone.length = distance(from, to) + 10 - gap - a.Distance(b) / (std::abs(a.z - b.z) / 50 + 5);
  bone.angle = direction_to(from, to);
  bone.type = type;
  bone.out = out;
}

void battle_bullet_bone_3d::on_destroy() {
  for (const auto& bone : bones_) bone.destroy();
}
