#pragma once

#include "platform/scene/define_class.h"

enum class BgType { light, backdrop, particle };

/// An element's `type` is the tens of its kind, and its `mode` the units.
enum class battle_bg_kind {
  bar = 0,
  pulsing_bar,
  line,

  corridor = 10,
  full_screen,
  kingdom,
  color,
  tall_building,
  buildings,
  hole,

  dust = 20,
  rain,
  rising_circle,
};

/// One element of what lies behind the fight. It sets itself up on its first step, from the kind
/// that its creator has given it.
class battle_bg : public Instance {
  INSTANCE_CLASS(battle_bg, Instance);

  BgType type = BgType::light;
  int mode = 0;
  int duration = 100;  ///< Steps left. A backdrop stays until it is destroyed.
  /// A backdrop or particle: 1 once it is set up. A pulsing bar: its phase. A line: its group.
  double a = 0;

  battle_bg_kind kind() const;
  /// A backdrop or particle sets itself up afresh on its next step.
  void become(battle_bg_kind new_kind);

  void on_create() override;
  void on_step() override;
  void on_draw() override;

 private:
  void pulse();
  void set_up_backdrop();
  void set_up_particle();
};

/// Backdrops and particles place themselves.
battle_bg& make_bg(battle_bg_kind kind, Vec2 at = {});
