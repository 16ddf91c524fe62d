#pragma once

#include "platform/scene/define_class.h"

/// An enemy's HP beside its name, for as long as the FIGHT target list is open.
class battle_menu_fight_hp_bar : public Instance {
  INSTANCE_CLASS(battle_menu_fight_hp_bar, Instance);

  int enemy_slot = -1;
  double width = 101;
  double hp_max = 0;
  double hp = 0;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};
