#pragma once

#include <string>

#include "battle/controller/battle_enemy.h"

/// The least that an enemy needs: a picture, and a turn to create.
class battle_enemy_test : public battle_enemy {
  INSTANCE_CLASS(battle_enemy_test, battle_enemy);

  // Written by the markup commands head, body and legs.
  double _face = 0;
  double _body = 0;
  std::string _legs;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_preparation() override;

 private:
  enum Alarm { drain_kr };
};
