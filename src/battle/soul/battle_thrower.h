#pragma once

#include <functional>

#include "battle/soul/battle_soul_blue.h"

/// Times the slams. The enemy that throws the soul about creates it, and sets `on_throw`.
class battle_thrower : public Instance {
  INSTANCE_CLASS(battle_thrower, Instance);

  double impact_damage = 0;  ///< What a thrown soul's landing costs.
  bool impact_die = false;   ///< Whether that may end the battle.
  /// Called as the soul is thrown: the moment for the enemy to begin its gesture.
  std::function<void(Gravity)> on_throw;

  /// Deals `impact_damage`.
  void hurt_on_impact() const;

  void on_alarm(int alarm) override;
  void on_step() override;
};

// Six frames later the soul turns blue and is thrown that way. Without a thrower, nothing happens.
void Battle_SlamDown();
void Battle_SlamUp();
void Battle_SlamLeft();
void Battle_SlamRight();
