#pragma once

#include <vector>

#include "boss/bullets/battle_bullet_bone.h"
#include "boss/bullets/solids.h"

/// A turning wireframe solid with a bone on each edge. It owns the bones, but is no bullet itself.
class battle_bullet_bone_3d : public Instance {
  INSTANCE_CLASS(battle_bullet_bone_3d, Instance);

  bool enable = false;  ///< Its bones are made.
  double anglex = 0, angley = 0, anglez = 0;
  double angxs = 0, angys = 0, angzs = 0;  ///< Degrees of spin a frame.
  double scalex = 0, scaley = 0, scalez = 0;
  SolidShape shape = SolidShape::cube;
  BulletType type = BulletType::white;
  bool out = false;
  int duration = -1;  ///< Its lifetime, if above 0.
  double gap = 40;    ///< How much shorter than its edge a bone is.

  void on_create() override { depth = outside_bullet_depth; }
  void on_alarm(int /*expire*/) override { destroy(); }
  void on_step() override;
  void on_destroy() override;

 private:
  enum Alarm { expire };

  void build();
  Vector3 project(Vector3 vertex) const;
  void lay_along(battle_bullet_bone& bone, Vector3 a, Vector3 b) const;

  Wireframe wireframe_;
  std::vector<Ref<battle_bullet_bone>> bones_;  ///< One for each edge.
};
