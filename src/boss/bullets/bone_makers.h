// Each maker copies its arguments into the fields of the same names, which the classes describe.
#pragma once

#include <array>

#include "boss/bullets/battle_bullet_bone.h"
#include "boss/bullets/battle_bullet_bone_3d.h"
#include "boss/bullets/battle_bullet_bone_fly.h"
#include "boss/bullets/bone_arrow.h"
#include "boss/bullets/bone_circle.h"
#include "boss/bullets/glide.h"

/// The arena's main rectangle as it is now, leaving aside its turning.
Rect arena_inside();

struct Bone {
  double x = 0;
  double y = 0;
  double length = 0;
  double hspeed = 0;
  double vspeed = 0;
  BulletType type = BulletType::white;
  bool out = false;
  double angle = 0;
  double rotate = 0;
  bool auto_destroy = false;
  int duration = -1;
  bool follow = false;
  bool follow_board = false;
  double follow_angle = 0;
  bool point = false;
  bool point_at = false;
  double follow_x = 0;
  double follow_y = 0;
};

battle_bullet_bone& Battle_MakeBone(const Bone& bone);
/// Lying and standing; these choose the angle.
battle_bullet_bone& Battle_MakeBoneH(Bone bone);
battle_bullet_bone& Battle_MakeBoneV(Bone bone);

// A bone that reaches in from one edge of the arena. These also choose the coordinate across that
// edge. With `point` its end is on the edge, and stays there when its length changes.
battle_bullet_bone& Battle_MakeBoneBottom(Bone bone);
battle_bullet_bone& Battle_MakeBoneTop(Bone bone);
battle_bullet_bone& Battle_MakeBoneLeft(Bone bone);
battle_bullet_bone& Battle_MakeBoneRight(Bone bone);

/// Two bones from opposite edges, whose lengths stop `gap` short of x, y on either side.
struct BonePair {
  double x = 0;
  double y = 0;
  double speed = 0;  ///< Along those edges.
  BulletType type = BulletType::white;
  bool out = false;
  double rotate = 0;
  double gap = 0;
  bool auto_destroy = false;
  int duration = -1;
  bool follow = false;
  bool follow_board = false;
  double follow_angle = 0;
  bool point = false;
  bool point_at = false;
  double follow_x = 0;
  double follow_y = 0;
};

/// Top and bottom.
std::array<Ref<battle_bullet_bone>, 2> Battle_MakeBoneTwoV(const BonePair& pair);
/// Left and right.
std::array<Ref<battle_bullet_bone>, 2> Battle_MakeBoneTwoH(const BonePair& pair);

struct BoneRing {
  int number = 0;
  bool point = false;
  BulletType type = BulletType::white;
  bool out = false;
  bool roting = true;
  double rot = 0;
  double extra_angle = 0;
  double x = 0;
  double y = 0;
  double size_x = 0;
  double size_y = 0;
  double length = 0;
  double rott = 0;
  bool bone_point = false;
};

bone_circle& Makebonecircle(const BoneRing& ring);

struct BoneSolid {
  double x = 0;
  double y = 0;
  Vector3 angle = {};
  Vector3 spin = {};
  Vector3 scale = {};
  double vspeed = 0;
  double hspeed = 0;
  SolidShape shape = SolidShape::cube;
  BulletType type = BulletType::white;
  bool out = false;
  int duration = 0;
  double gap = 40;
};

battle_bullet_bone_3d& Battle_MakeBone3D(const BoneSolid& solid);

bone_arrow& Battle_MakeBoneArrow(const Bone& shaft, double scale = 1, double extra_angle = 0);

struct FlyingBone {
  Placement from;
  Placement to;
  int release_delay = 0;
  int move_time = 25;
};

battle_bullet_bone_fly& Battle_MakeBoneFly(const FlyingBone& bone);
