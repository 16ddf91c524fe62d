// A wall waits out of sight while its warning blinks, slides in, stays, and slides out again.
#pragma once

#include <vector>

#include "boss/bullets/bone_circle.h"

struct BoneWall {
  int pause = 0;      ///< Frames of warning.
  double length = 0;  ///< How far it reaches into the arena.
  int duration = -1;  ///< Frames that it stays; -1 for the rest of the turn.
  BulletType type = BulletType::white;
  bool follow = false;  ///< It turns with the arena.
};

using WallBones = std::vector<Ref<battle_bullet_bone>>;

WallBones Battle_MakeBoneWallBottom(const BoneWall& wall);
WallBones Battle_MakeBoneWallTop(const BoneWall& wall);
WallBones Battle_MakeBoneWallLeft(const BoneWall& wall);
WallBones Battle_MakeBoneWallRight(const BoneWall& wall);

/// A spinning ring that grows inward until only a disc in the middle is safe.
struct RoundWall {
  double rotate_speed = 0;
  double gap = 0;  ///< The safe disc's radius.
  BulletType type = BulletType::white;
  int pause = 0;
  bool warn = true;
  int duration = -1;
};

/// The caller may still change the ring, which makes its bones in the next frame.
bone_circle& Battle_MakeBoneWallRound(const RoundWall& wall);
