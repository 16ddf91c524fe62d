#pragma once

#include "battle/soul/battle_soul.h"

/// Moves freely.
class battle_soul_red : public battle_soul {
  INSTANCE_CLASS(battle_soul_red, battle_soul);

  bool moving = false;  ///< It was steered somewhere else in this frame.

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
};
