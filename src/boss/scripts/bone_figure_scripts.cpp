/*
 * Lets markup create bone rings and walls. The arguments are read into a struct by position,
 * required ones first, and nothing is made unless `done` accepts them. The four straight walls
 * share one reader and differ in the maker they call.
 */
#include "boss/bullets/bone_makers.h"
#include "boss/bullets/bone_walls.h"
#include "boss/scripts/script_rows.h"

// Battle_MakeBone3D has no row: it needs more arguments than markup can pass to a script.

namespace {

void make_ring(const Arguments& arguments) {
  BoneRing ring;
  ScriptArguments read(arguments);
  read(ring.number, ring.point, ring.type, ring.out, ring.roting, ring.rot, ring.extra_angle,
       ring.x, ring.y, ring.size_x, ring.size_y, ring.length, ring.rott);
  read.optional(ring.bone_point);
  if (read.done()) Makebonecircle(ring);
}

// The maker is a template argument, so each wall gets a plain function of its own to register,
// with nothing to capture.
template <auto make>
void make_wall(const Arguments& arguments) {
  BoneWall wall;
  ScriptArguments read(arguments);
  read(wall.pause, wall.length, wall.duration);
  read.optional(wall.type, wall.follow);
  if (read.done()) make(wall);
}

void make_round_wall(const Arguments& arguments) {
  RoundWall wall;
  ScriptArguments read(arguments);
  // The order differs from the straight walls: the pause comes last instead of first, and the type
  // is required instead of optional.
  read(wall.rotate_speed, wall.gap, wall.type, wall.pause);
  read.optional(wall.warn, wall.duration);
  if (read.done()) Battle_MakeBoneWallRound(wall);
}

}  // namespace

void add_bone_figure_scripts(ScriptTable& scripts) {
  scripts.add("Makebonecircle", make_ring);
  scripts.add("Battle_MakeBoneWallBottom", make_wall<Battle_MakeBoneWallBottom>);
  scripts.add("Battle_MakeBoneWallTop", make_wall<Battle_MakeBoneWallTop>);
  scripts.add("Battle_MakeBoneWallLeft", make_wall<Battle_MakeBoneWallLeft>);
  scripts.add("Battle_MakeBoneWallRight", make_wall<Battle_MakeBoneWallRight>);
  scripts.add("Battle_MakeBoneWallRound", make_round_wall);
}
