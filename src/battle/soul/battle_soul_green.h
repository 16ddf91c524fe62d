#pragma once

#include "battle/soul/battle_soul.h"
#include "platform/scene/ref.h"

enum class ShieldType {
  four_way,  ///< Swings to the side that is pressed.
  free,      ///< Turns while left or right is held.
};

/// The green soul's shield. It guards the side that its image angle points to.
class soul_block : public Instance {
  INSTANCE_CLASS(soul_block, Instance);

  ShieldType type = ShieldType::free;
  double moving = 0;  ///< Falls from 1 during a swing; the next must wait for 0.

  /// Rings and lights up.
  void catch_spear();

  void on_create() override;
  void on_step() override;
  void on_draw() override;

 private:
  void steer_four_way(double slowness);
  void swing(double change, double slowness);
};

/// Stands still behind a shield, which stops spears.
class battle_soul_green : public battle_soul {
  INSTANCE_CLASS(battle_soul_green, battle_soul);

  ShieldType type = ShieldType::free;

  void on_create() override;
  void on_step() override;
  void on_destroy() override { shield_.destroy(); }

 private:
  Ref<soul_block> shield_;
};
