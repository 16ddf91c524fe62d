/*
 * Builds bones and shapes of bones from plain descriptions and returns them already in the scene.
 * The makers for one side of the arena work out a position and an angle and hand the rest to
 * Battle_MakeBone, and the makers of pairs use two such sides with an opening between them. The
 * arena's edges are read at the moment of the call.
 */
#include "boss/bullets/bone_makers.h"

#include "battle/arena/battle_board.h"
#include "platform/scene/instances.h"

namespace {

/// A bone or an arrow.
template <class Bullet>
Bullet& make(const Bone& bone) {
  // Both bullet classes must have every field named here, so a field added to the description has
  // to exist in the bone and in the arrow.
  auto& made = create<Bullet>(bone.x, bone.y);
  made.length = bone.length;
  made.hspeed = bone.hspeed;
  made.vspeed = bone.vspeed;
  made.type = bone.type;
  made.out = bone.out;
  made.angle = made._angle = bone.angle;
  made.rotate = bone.rotate;
  made.auto_destroy = bone.auto_destroy;
  made.duration = bone.duration;
  made.follow = bone.follow;
  made.follow_board = bone.follow_board;
  made.follow_angle = bone.follow_angle;
  made.point = bone.point;
  made.point_at = bone.point_at;
  made.follow_x = bone.follow_x;
  made.follow_y = bone.follow_y;
  return made;
}

/// From the edge that the bone stands on to its position.
double inset(const Bone& bone) {
  // A pointed bone is placed by its end, so it sits right on the edge. Any other is placed by its
  // middle: a length of 40 puts it 20 plus half of knobs away.
  return bone.point ? 0 : (bone.length + battle_bullet_bone::knobs) / 2;
}

// The angle is left out because the makers for each side choose it. They also replace the
// coordinate that runs across their edge.
Bone one_of(const BonePair& pair, double length, Vec2 velocity) {
  return {.x = pair.x,
          .y = pair.y,
          .length = length,
          .hspeed = velocity.x,
          .vspeed = velocity.y,
          .type = pair.type,
          .out = pair.out,
          .rotate = pair.rotate,
          .auto_destroy = pair.auto_destroy,
          .duration = pair.duration,
          .follow = pair.follow,
          .follow_board = pair.follow_board,
          .follow_angle = pair.follow_angle,
          .point = pair.point,
          .point_at = pair.point_at,
          .follow_x = pair.follow_x,
          .follow_y = pair.follow_y};
}

}  // namespace

// Also used by the warnings, so that they and the bones measure from the same edges.
Rect arena_inside() { return the<battle_board>().inner_area(); }

battle_bullet_bone& Battle_MakeBone(const Bone& bone) { return make<battle_bullet_bone>(bone); }

// The description is taken by value, so replacing its angle leaves the caller's copy as it was.
// The makers below rely on the same.
battle_bullet_bone& Battle_MakeBoneH(Bone bone) {
  bone.angle = 0;
  return Battle_MakeBone(bone);
}

battle_bullet_bone& Battle_MakeBoneV(Bone bone) {
  bone.angle = 90;
  return Battle_MakeBone(bone);
}

battle_bullet_bone& Battle_MakeBoneBottom(Bone bone) {
  // Whatever y the caller gave is replaced.
  bone.y = arena_inside().bottom - inset(bone);
  return Battle_MakeBoneV(bone);
}

battle_bullet_bone& Battle_MakeBoneTop(Bone bone) {
  bone.y = arena_inside().top + inset(bone);
  // A pointed bone has to face down into the arena. One placed by its middle covers the same line
  // at 90. Battle_MakeBoneV would overwrite this choice, so it is not used here.
  bone.angle = bone.point ? -90 : 90;
  return Battle_MakeBone(bone);
}

battle_bullet_bone& Battle_MakeBoneLeft(Bone bone) {
  bone.x = arena_inside().left + inset(bone);
  return Battle_MakeBoneH(bone);
}

battle_bullet_bone& Battle_MakeBoneRight(Bone bone) {
  bone.x = arena_inside().right - inset(bone);
  // A pointed bone must face left to lie inside the arena, for which Battle_MakeBoneH has no room,
  // as it sets 0.
  bone.angle = bone.point ? 180 : 0;
  return Battle_MakeBone(bone);
}

// pair.y is the middle of the opening and gap is half its height. In an arena from 250 to 390, a y
// of 320 and a gap of 20 give two bones of 50, and an opening of 40 less what the knobs take up.
// Lengths are not clamped, so y should be at least gap away from both edges.
std::array<Ref<battle_bullet_bone>, 2> Battle_MakeBoneTwoV(const BonePair& pair) {
  const Rect arena = arena_inside();
  return {Battle_MakeBoneTop(one_of(pair, pair.y - arena.top - pair.gap, {pair.speed, 0})),
          Battle_MakeBoneBottom(one_of(pair, arena.bottom - pair.gap - pair.y, {pair.speed, 0}))};
}

// The same turned on its side: x is the middle of the opening, y is where both bones start, and
// the speed is vertical.
std::array<Ref<battle_bullet_bone>, 2> Battle_MakeBoneTwoH(const BonePair& pair) {
  const Rect arena = arena_inside();
  return {Battle_MakeBoneLeft(one_of(pair, pair.x - arena.left - pair.gap, {0, pair.speed})),
          Battle_MakeBoneRight(one_of(pair, arena.right - pair.gap - pair.x, {0, pair.speed}))};
}

bone_circle& Makebonecircle(const BoneRing& ring) {
  auto& made = create<bone_circle>(ring.x, ring.y);
  made.number = ring.number;
  made.point = ring.point;
  made.type = ring.type;
  made.out = ring.out;
  made.roting = ring.roting;
  made.rot = ring.rot;
  made.extra_angle = ring.extra_angle;
  made.size_x = ring.size_x;
  made.size_y = ring.size_y;
  made.length = ring.length;
  // The starting turn, to which the ring adds rot each step.
  made.rott = ring.rott;
  made.bone_point = ring.bone_point;
  return made;
}

battle_bullet_bone_3d& Battle_MakeBone3D(const BoneSolid& solid) {
  // The solid keeps its vectors as separate numbers, so this writes one vector into three fields.
  const auto spread = [](Vector3 vector, double& x, double& y, double& z) {
    x = vector.x;
    y = vector.y;
    z = vector.z;
  };
  auto& made = create<battle_bullet_bone_3d>(solid.x, solid.y);
  spread(solid.angle, made.anglex, made.angley, made.anglez);
  spread(solid.spin, made.angxs, made.angys, made.angzs);
  spread(solid.scale, made.scalex, made.scaley, made.scalez);
  made.vspeed = solid.vspeed;
  made.hspeed = solid.hspeed;
  made.shape = solid.shape;
  made.type = solid.type;
  made.out = solid.out;
  made.duration = solid.duration;
  made.gap = solid.gap;
  return made;
}

bone_arrow& Battle_MakeBoneArrow(const Bone& shaft, double scale, double extra_angle) {
  auto& made = make<bone_arrow>(shaft);
  made.scale = scale;
  made.extra_angle = extra_angle;
  // The bones were made in on_create, before the length and angle were known. Without this call
  // they would keep their first shape until the arrow's next step.
  made.place_bones();
  return made;
}

battle_bullet_bone_fly& Battle_MakeBoneFly(const FlyingBone& bone) {
  auto& made = create<battle_bullet_bone_fly>(bone.from.x, bone.from.y);
  made.x_target = bone.to.x;
  made.y_target = bone.to.y;
  // Both get the starting angle, so the bone already faces the right way when it is returned.
  made.image_angle = made.angle_start = bone.from.angle;
  made.angle_target = bone.to.angle;
  made.time_release_delay = bone.release_delay;
  made.time_move = bone.move_time;
  return made;
}
