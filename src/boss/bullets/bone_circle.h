#pragma once

#include <vector>

#include "boss/bullets/battle_bullet_bone.h"

/// What a ring keeps setting on its bones.
enum class RingControl {
  not_built,
  everything,
  placement,  ///< Each bone keeps a length and a type of its own.
};

/// Bones on an ellipse that can spin. It makes them one frame after it is made, and owns them.
class bone_circle : public battle_bullet {
  INSTANCE_CLASS(bone_circle, battle_bullet);

  int number = 10;  ///< It holds one bone more, which lies on the first.
  double size_x = 100;
  double size_y = 100;
  double length = 100;
  bool out = false;
  bool point = false;  ///< The bones face the centre.
  bool roting = true;  ///< Otherwise: they turn with the ring.
  double rot = 0;      ///< Degrees of spin a frame.
  double rott = 0;     ///< How far it has turned.
  double extra_angle = 0;
  bool bone_point = false;
  RingControl enable = RingControl::not_built;
  std::vector<Ref<battle_bullet_bone>> bone;

  void on_alarm(int alarm) override;
  void on_step() override;
  void on_destroy() override;

 private:
  Vec2 point_on_rim(double degrees) const;
};
