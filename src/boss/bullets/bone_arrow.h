#pragma once

#include <array>

#include "boss/bullets/battle_bullet_bone.h"

/// A shaft and two barbs that meet at its position. It owns the three bones.
class bone_arrow : public battle_bullet {
  INSTANCE_CLASS(bone_arrow, battle_bullet);

  double length = 50;
  double scale = 0.4;       ///< A barb's length, as a share of the shaft's.
  double extra_angle = 30;  ///< Between the shaft and each barb.
  bool out = false;
  bool point = false;
  bool auto_destroy = false;
  int duration = -1;
  std::array<Ref<battle_bullet_bone>, 3> b;

  /// Brings the bones in line with the fields above.
  void place_bones();

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_outside_room() override;
  void on_destroy() override;

 private:
  static constexpr int expire = 1;

  void place(battle_bullet_bone& bone, double bone_length, double spread) const;
};
