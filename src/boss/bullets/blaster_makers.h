#pragma once

#include "boss/bullets/battle_bullet_bom_anim.h"
#include "boss/bullets/battle_bullet_pb.h"
#include "boss/bullets/battle_bullet_pellocblaster.h"
#include "boss/bullets/glide.h"

/// At an angle of 0 it fires downward.
struct Blaster {
  Placement from;
  Placement to;
  int delay = 0;  ///< It fires 50 frames after it is made, and this many more.
  Vec2 scale{1, 1};
  int beam = 30;      ///< Frames that the beam holds.
  bool sound = true;  ///< It is heard charging.
};

battle_bullet_pellocblaster& Battle_MakePB_Normal(const Blaster& blaster);

struct DashingBlaster {
  Placement from;
  Placement to;
  int delay = 0;
  double dash_speed = 15;
};

void Battle_MakePB_Dash(const DashingBlaster& blaster);

/// At an angle of 0 it fires to the right.
struct WobblingBlaster {
  Placement from;
  Placement to;
  Vec2 scale{2, 2};
  BulletType type = BulletType::white;
  int release_delay = 25;
  int beam_end_delay = 35;
  int move_time = 25;
};

battle_bullet_pb& Battle_MakePB(const WobblingBlaster& blaster);
