/*
 * Lets markup create bones. Each script reads its own arguments, then those that the makers have
 * in common, and calls its maker only if `done` accepts the list. Makers of a single bone are put
 * together by `bone_maker` from a maker and a reader for the leading arguments; pairs, arrows and
 * flying bones have functions of their own because their arguments differ.
 */
#include "boss/bullets/bone_makers.h"
#include "boss/scripts/script_rows.h"

namespace {

/// What every maker may take after its own arguments, from the duration on.
template <class Shape>
void read_follow(ScriptArguments& read, Shape& bone) {
  read.optional(bone.duration, bone.follow, bone.follow_board, bone.follow_angle, bone.point,
                bone.point_at);
  // The two offsets are read as a pair, after everything else.
  read.optional_pair(bone.follow_x, bone.follow_y);
}

/// A maker of one bone that takes the bone's fields in order, where `read_own` reads those before
/// auto destroy.
template <auto make, class ReadOwn>
ScriptTable::Script bone_maker(ReadOwn read_own) {
  // The reader is captured by value because the script is kept and called long after `bone_maker`
  // has returned.
  return [read_own](const Arguments& arguments) {
    Bone bone;
    ScriptArguments read(arguments);
    read_own(read, bone);
    read.optional(bone.auto_destroy);
    read_follow(read, bone);
    if (read.done()) make(bone);
  };
}

// The fullest list, with both speeds and an angle. The readers below drop what their makers do not
// take from markup.
void read_free(ScriptArguments& read, Bone& bone) {
  read(bone.x, bone.y, bone.length, bone.hspeed, bone.vspeed, bone.type, bone.out, bone.angle,
       bone.rotate);
}

void read_lying(ScriptArguments& read, Bone& bone) {
  read(bone.x, bone.y, bone.length, bone.hspeed, bone.vspeed, bone.type, bone.out, bone.rotate);
}

// There is no y or vertical speed to give. With `Battle_MakeBoneBottom`, 320 40 2 0 0 0 1 means x
// 320, length 40, horizontal speed 2, zeros for type, out and rotate, and then auto destroy 1.
void read_across(ScriptArguments& read, Bone& bone) {
  read(bone.x, bone.length, bone.hspeed, bone.type, bone.out, bone.rotate);
}

void read_down(ScriptArguments& read, Bone& bone) {
  read(bone.y, bone.length, bone.vspeed, bone.type, bone.out, bone.rotate);
}

template <auto make>
void make_pair(const Arguments& arguments) {
  BonePair pair;
  ScriptArguments read(arguments);
  read(pair.x, pair.y, pair.speed, pair.type, pair.out, pair.rotate, pair.gap);
  read.optional(pair.auto_destroy);
  read_follow(read, pair);
  if (read.done()) make(pair);
}

void make_arrow(const Arguments& arguments) {
  Bone shaft;
  // Kept as optionals, to tell a value that was left out from one that was given.
  std::optional<double> scale;
  std::optional<double> extra_angle;
  ScriptArguments read(arguments);
  read_free(read, shaft);
  // Scale and extra angle stand between the duration and the follow arguments, so `read_follow`
  // cannot be used; the rest of its order is repeated below.
  read.optional(shaft.auto_destroy, shaft.duration, scale, extra_angle);
  read.optional(shaft.follow, shaft.follow_board, shaft.follow_angle, shaft.point, shaft.point_at);
  read.optional_pair(shaft.follow_x, shaft.follow_y);
  if (!read.done()) return;
  if (extra_angle) {
    // The angle comes after the scale in the maker's parameters, so a missing scale has to be
    // filled in with 1.
    Battle_MakeBoneArrow(shaft, scale.value_or(1), *extra_angle);
  } else {
    // A scale that was left out is not passed on, which leaves the choice to the maker.
    scale ? Battle_MakeBoneArrow(shaft, *scale) : Battle_MakeBoneArrow(shaft);
  }
}

void make_flying_bone(const Arguments& arguments) {
  FlyingBone bone;
  ScriptArguments read(arguments);
  read(bone.from.x, bone.from.y, bone.to.x, bone.to.y, bone.from.angle, bone.to.angle);
  read.optional(bone.release_delay, bone.move_time);
  if (read.done()) Battle_MakeBoneFly(bone);
}

}  // namespace

void add_bone_scripts(ScriptTable& scripts) {
  scripts.add("Battle_MakeBone", bone_maker<Battle_MakeBone>(read_free));
  // Both of these makers take the same list, so they share a reader; the same holds for bottom and
  // top, and for left and right.
  scripts.add("Battle_MakeBoneH", bone_maker<Battle_MakeBoneH>(read_lying));
  scripts.add("Battle_MakeBoneV", bone_maker<Battle_MakeBoneV>(read_lying));
  scripts.add("Battle_MakeBoneBottom", bone_maker<Battle_MakeBoneBottom>(read_across));
  scripts.add("Battle_MakeBoneTop", bone_maker<Battle_MakeBoneTop>(read_across));
  scripts.add("Battle_MakeBoneLeft", bone_maker<Battle_MakeBoneLeft>(read_down));
  scripts.add("Battle_MakeBoneRight", bone_maker<Battle_MakeBoneRight>(read_down));
  scripts.add("Battle_MakeBoneTwoV", make_pair<Battle_MakeBoneTwoV>);
  scripts.add("Battle_MakeBoneTwoH", make_pair<Battle_MakeBoneTwoH>);
  scripts.add("Battle_MakeBoneArrow", make_arrow);
  scripts.add("Battle_MakeBoneFly", make_flying_bone);
}
