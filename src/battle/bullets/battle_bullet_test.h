#pragma once

#include "battle/bullets/battle_bullet.h"

/// A large plain ball, for trying things out.
class battle_bullet_test : public battle_bullet {
  INSTANCE_CLASS(battle_bullet_test, battle_bullet);

  void on_create() override;
};
