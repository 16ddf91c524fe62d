#pragma once

#include "platform/scene/define_class.h"

/// The base of the panels on which an attack is aimed. A panel stores the damage and then calls
/// `Battle_EndMenuFightAim`.
class battle_menu_fight : public Instance {
  INSTANCE_CLASS(battle_menu_fight, Instance);

  void on_create() override;
  void on_draw() override;

  virtual void on_attack_began() {}
  virtual void on_damage_shown() {}
  virtual void on_menu_ended() {}
};
