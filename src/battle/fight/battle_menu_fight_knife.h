#pragma once

#include "battle/fight/battle_menu_fight.h"

/// An aim mark sweeps across the arena; the nearer the centre it is stopped, the harder the hit.
class battle_menu_fight_knife : public battle_menu_fight {
  INSTANCE_CLASS(battle_menu_fight_knife, battle_menu_fight);

  enum class Sweep { rightward = 0, leftward = 180 };

  Sweep _dir = Sweep::rightward;
  bool _input_acceptable = true;
  double _aim_x = 0;
  int _aim_image = 0;
  bool _perfect = false;
  // The yellow flash of a perfect hit.
  double p_alpha = 1;
  double p_scale = 1;

  /// How far the aim is from the centre.
  double aim_distance() const { return std::abs(x - _aim_x); }

  void on_create() override;
  void on_step() override;
  void on_alarm(int alarm) override;
  void on_draw() override;
  void on_attack_began() override;
  void on_menu_ended() override;

 private:
  enum Alarm { blink, vanish };

  bool has_aim_run_out() const;
  void strike();
  int roll_damage() const;
  void end_aim(int damage);
};

/// The knife's slash.
class battle_menu_fight_anim_knife : public Instance {
  INSTANCE_CLASS(battle_menu_fight_anim_knife, Instance);

  void on_create() override;
  void on_animation_end() override { destroy(); }
};
