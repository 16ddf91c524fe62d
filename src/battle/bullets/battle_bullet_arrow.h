#pragma once

#include "battle/bullets/battle_bullet.h"

/// A spear that homes in on the green soul, for its shield to catch.
class battle_bullet_arrow : public battle_bullet {
  INSTANCE_CLASS(battle_bullet_arrow, battle_bullet);

  // A spear's `type` tells its path, not its colour.
  static constexpr BulletType straight{0};
  static constexpr BulletType turning{1};  ///< Swings round to come in from the other side.

  double _distance = 500;  ///< From the soul.
  double _direction = 0;   ///< From the soul to the spear.
  double _speed = 2;
  double range = _distance;  ///< Farther from the soul than this, it is gone.
  double _dir = 0;           ///< The direction in which it started.

  /// Shows that this is the one to catch next.
  void mark_as_next();

  void on_hit(battle_soul& soul) override;
  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_collision(Instance& shield) override;
  void on_draw() override { draw_self(); }
};
