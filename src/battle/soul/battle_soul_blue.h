#pragma once

#include "battle/soul/battle_soul.h"

/// The way in which a blue soul falls, in degrees.
enum class Gravity { right = 0, up = 90, left = 180, down = 270 };

/// Falls, walks and jumps. It stands on walls, platforms and the arena's edge.
class battle_soul_blue : public battle_soul {
  INSTANCE_CLASS(battle_soul_blue, battle_soul);

  Gravity dir = Gravity::down;
  double move = 0;      ///< Pixels a frame along gravity; negative while it rises.
  bool impact = false;  ///< It was thrown, and its next landing is a crash.
  bool impact_shake = true;
  bool moving = false;

  double _speed_jump = 4.8;
  double _gravity_jump = 0.148;  ///< Slows the rise.
  double _gravity_fall = 0;      ///< On top of the falling curve, up to `_gravity_fall_max`.
  double _gravity_fall_max = 100;

  int aa = 0;           ///< Frames on the falling curve.
  bool aaa = false;     ///< This jump has been cut short.
  bool blockk = false;  ///< A wall is underfoot.
  bool plat = false;    ///< A platform is underfoot.
  bool bbb = false;     ///< It stands on the arena's edge.

  // Whether the arena goes on just beyond the left, right, top and bottom sides.
  bool isInside1 = false;
  bool isInside2 = false;
  bool isInside3 = false;
  bool isInside4 = false;

  void on_create() override;
  void on_step() override;
  void on_end_step() override;

 private:
  /// The two sides through which it can walk.
  std::array<Side, 2> flanks() const;
  bool is_jump_held() const;
  /// From the centre to the soles, and `beyond` them.
  Vec2 soles(double beyond = 0) const;
  bool is_ground_at(Vec2 offset) const;
  bool is_walking() const;

  void feel_for_arena();
  void walk();
  void land();
  void crash();
  void ride_platform();
  void rise();
  void gather_falling_speed();
  void move_along_gravity();
};

/// Makes the soul a fresh blue one and throws it that way, at `speed` pixels a frame.
void BlueSoulControl(Gravity dir, double speed = 10);
