/*
 * Builds straight walls of bones that push in from the arena's edges, and a ring of bones that
 * closes in on its middle. The four straight walls share one path: read the arena's rectangle,
 * line the bones up beyond an edge, queue their movements, then mark the threatened strip. The
 * timing is settled during the call, as tweens whose delays count from that moment, so a wall
 * keeps to the arena's size as it was then.
 */
#include "boss/bullets/bone_walls.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "boss/bullets/bone_box.h"
#include "boss/bullets/bone_makers.h"
#include "core/math/vectors.h"
#include "core/screen/shaker.h"
#include "platform/platform.h"

namespace {

// Both leaves out the slide back and goes unchanged to the bone as its own duration.
constexpr int endless = -1;
constexpr int slide_in_frames = 8;
constexpr int slide_out_frames = 16;

/// Which way a wall moves as it comes in.
enum class Inward { up, down, right, left };

void sound_warning() {
  // Walls made in the same frame would otherwise stack copies of the sound.
  audio().stop(snd_exclamation_1);
  audio().play(snd_exclamation_1);
}

void warn(const BoneWall& wall, Vec2 corner, Vec2 opposite) {
  auto& strip = create<bone_box>();
  strip.duration = wall.pause;
  strip.follow = wall.follow;
  strip.x1 = corner.x;
  strip.y1 = corner.y;
  strip.x2 = opposite.x;
  strip.y2 = opposite.y;
  sound_warning();
}

// `reach` is signed: negative for up and left. With a pause of 20 and a duration of 30, the bone
// comes in over frames 20 to 28 and leaves over frames 66 to 82.
void slide(battle_bullet_bone& bone, const BoneWall& wall, bool upright, double reach) {
  using Field = double battle_bullet::*;
  // A following wall slides in xx and yy, leaving x and y to turn_with_arena.
  const Field horizontal = wall.follow ? &battle_bullet::xx : Field{&Instance::x};
  const Field vertical = wall.follow ? &battle_bullet::yy : Field{&Instance::y};
  const Field along = upright ? vertical : horizontal;
  const double pause = wall.pause;
  Anim_Create(bone, along, {.change = reach, .frames = slide_in_frames, .delay = pause});
  if (wall.duration != endless) {
    // This is queued while the bone is still hidden, so its start must be given as the place where
    // the first tween will end. Twice the reach takes the bone one reach beyond its hiding place.
    Anim_Create(bone, along,
                {.from = bone.*along + reach,
                 .change = -2 * reach,
                 .frames = slide_out_frames,
                 .delay = 16 + pause + wall.duration});
  }
  // Shakes the other coordinate, so that it doesn't write the field that slides.
  Shaker_Create(bone, upright ? horizontal : vertical,
                {.distance = 2, .speed = 1, .delay = wall.pause + slide_in_frames});
}

/// A bone is drawn once before its first step. Left unturned until then, it would flash up in the
/// corner of a tilted arena.
void turn_with_arena(battle_bullet_bone& bone) {
  const auto& arena = the<battle_board>();
  bone.move_to(RotateAround(arena.position(), bone.position(), arena.position(), arena.angle));
  bone.angle += arena.angle;
}

// The bone's own duration counts the pause twice: a pause of 20 and a duration of 30 give 94, 12
// frames after the slide out has ended.
WallBones line_up(const BoneWall& wall, double edge, Inward inward) {
  const Rect arena = arena_inside();
  const bool upright = inward == Inward::up || inward == Inward::down;
  const double sign = inward == Inward::down || inward == Inward::right ? 1 : -1;
  // With an edge at 300, a length of 40 and a sign of -1, the centre waits at 320 plus half of
  // `knobs`.
  const double hidden = edge - sign * (wall.length + battle_bullet_bone::knobs) / 2;
  const double spacing = spr_bone->height + 1;
  const double span = upright ? arena.width() : arena.height();

  WallBones bones;
  for (double offset = upright ? -3 : 0; offset < span + spacing; offset += spacing) {
    auto& bone = Battle_MakeBone(
        {.x = upright ? arena.left + offset : hidden,
         .y = upright ? hidden : arena.top + offset,
         .length = wall.length,
         .type = wall.type,
         .angle = upright ? 90.0 : 0.0,
         .duration = wall.duration == endless ? endless
                                              : round_to_int(wall.duration + 2.0 * wall.pause + 24),
         .follow = wall.follow,
         .follow_board = wall.follow});
    slide(bone, wall, upright, sign * wall.length);
    if (wall.follow) turn_with_arena(bone);
    bones.emplace_back(bone);
  }
  return bones;
}

}  // namespace

WallBones Battle_MakeBoneWallBottom(const BoneWall& wall) {
  const auto [left, top, right, bottom] = arena_inside();
  WallBones bones = line_up(wall, bottom, Inward::up);
  warn(wall, {left, bottom - wall.length + 1}, {right - 1, bottom - 1});
  return bones;
}

WallBones Battle_MakeBoneWallTop(const BoneWall& wall) {
  const auto [left, top, right, bottom] = arena_inside();
  WallBones bones = line_up(wall, top, Inward::down);
  warn(wall, {left, top + wall.length}, {right - 1, top});
  return bones;
}

WallBones Battle_MakeBoneWallLeft(const BoneWall& wall) {
  const auto [left, top, right, bottom] = arena_inside();
  WallBones bones = line_up(wall, left, Inward::right);
  warn(wall, {left, top}, {left + wall.length, bottom - 1});
  return bones;
}

WallBones Battle_MakeBoneWallRight(const BoneWall& wall) {
  const auto [left, top, right, bottom] = arena_inside();
  WallBones bones = line_up(wall, right, Inward::left);
  warn(wall, {right - 1, top}, {right - wall.length - 1, bottom - 1});
  return bones;
}

bone_circle& Battle_MakeBoneWallRound(const RoundWall& wall) {
  const auto& arena = the<battle_board>();
  // With 65 on each of the four sides this is 130, which makes 12 bones.
  const double radius = (arena.up + arena.down + arena.left + arena.right) / 2;
  auto& ring = Makebonecircle({.number = round_to_int(radius / 11),
                               .type = wall.type,
                               .rot = wall.rotate_speed,
                               .x = arena.x,
                               .y = arena.y,
                               .size_x = radius,
                               .size_y = radius});
  // Doubled, as bones centred on the ring reach inward by half their length. A radius of 130 and a
  // gap of 30 give 190, so the tips stop 35 from the middle.
  const double grown = 2 * (radius - wall.gap - 5);
  const double pause = wall.pause;
  Anim_Create(ring, &bone_circle::length, {.to = grown, .frames = 16, .delay = pause});
  if (wall.duration != endless) {
    Anim_Create(ring, &bone_circle::length,
                {.from = grown, .to = 0, .frames = 16, .delay = 16 + pause + wall.duration});
  }
  if (wall.warn) {
    auto& warning = create<bone_box_round>();
    warning.duration = wall.pause;
    warning.gap = wall.gap;
    sound_warning();
  }
  return ring;
}
