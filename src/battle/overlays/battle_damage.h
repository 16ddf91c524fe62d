#pragma once

#include "platform/scene/define_class.h"

/// A number or a word that hops up over an enemy. Its creator sets the fields in the same frame:
///
///   create<battle_damage>(x, y - 130).damage = battle_damage::miss;
class battle_damage : public Instance {
  INSTANCE_CLASS(battle_damage, Instance);

  static constexpr int miss = -2;
  static constexpr int block = -3;

  int damage = 0;  ///< 0 or more shows as digits; any code below 0 but `block` is a miss.
  Color color = Color::red;
  int display_time = 60;

  // An HP bar under a damage above 0, running from the original HP to the target.
  bool bar_visible = true;
  double bar_width = 100;
  double bar_hp_max = 0;
  double bar_hp_original = 0;
  double bar_hp_target = 0;
  double bar_duration = 45;
  double bar_hp = 0;

  double yscale = 1;
  double alpha = 1;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;

 private:
  enum Alarm { appear, vanish };

  void hop();
  void draw_bar() const;
  void draw_digits() const;
};
