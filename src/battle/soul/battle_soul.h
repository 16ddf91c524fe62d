#pragma once

#include "core/input/actions.h"
#include "platform/scene/define_class.h"

class battle_bullet;

inline constexpr double soul_depth = -900;

/// The sides of the soul, in the order in which the arena holds them in.
enum class Side { left, right, top, bottom };

/// The step of length 1 through that side.
constexpr Vec2 outward(Side side) {
  constexpr Vec2 steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  return steps[static_cast<int>(side)];
}

constexpr InputAction action_towards(Side side) {
  using enum InputAction;
  constexpr InputAction actions[] = {left, right, up, down};
  return actions[static_cast<int>(side)];
}

/// The heart that the player steers, and the menus' cursor. A battle has exactly one,
/// `the<battle_soul>()`; each mode is a class of its own, and `Battle_SetSoul` swaps them.
class battle_soul : public Instance {
  INSTANCE_CLASS(battle_soul, Instance);

  bool moveable = true;       ///< Cleared, the player cannot move it.
  bool follow_board = false;  ///< It moves along with the arena.
  double _inv = 0;            ///< Frames of invincibility left.

  /// A bullet touches it. Unless it is invincible, the bullet gets its hit.
  virtual void on_bullet_collision(battle_bullet& bullet);
  /// Starts the invincibility, with a cry and a jolt.
  virtual void on_hurt();

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;

 protected:
  /// A soul moves in steps of this many pixels, looking for walls before each.
  static constexpr double sub_step = 0.1;
  /// How many of them make up a distance, to the nearest.
  static int sub_steps_in(double pixels);
  /// How many the player may take in this frame.
  static int walking_sub_steps();

  /// The point at an offset from the soul, free of the rounding error that sub-steps would gather.
  Vec2 probe(Vec2 offset) const;
  void nudge(Vec2 offset) { move_to(probe(offset)); }
  /// Nudges it for as long as `is_stuck` says so, within reason.
  template <class Test>
  void nudge_while(Test is_stuck, Vec2 offset) {
    for (int nudges = 0; nudges < max_nudges && is_stuck(); ++nudges) nudge(offset);
  }

  /// From the centre to the middle of a side, and `beyond` it.
  Vec2 edge(Side side, double beyond = 0) const;
  bool is_wall_at(Vec2 offset) const;

  /// Whether an attack is on and the player has control.
  bool is_steerable() const;
  /// Whether the player holds the direction of that side.
  static bool is_pushed(Side side) { return Input_IsHeld(action_towards(side)); }
  /// One sub-step, if the player asks for it and no wall is there.
  bool step_if_pushed(Side side);
  /// This frame's movement in all four directions.
  void walk_freely();

 private:
  static constexpr int max_nudges = 100'000;

  void leave_walls();
  void count_down_invincibility();
  void stay_in_arena();
};

/// Whether the arena holds the soul in: during a turn and its preparation.
bool is_soul_in_arena();

/// Puts a fresh soul of that class in the place of the present one:
/// `Battle_SetSoul(class_of<battle_soul_blue>)`. False for any other class.
bool Battle_SetSoul(ClassRef mode);

bool Battle_IsSoulValid(ClassRef type);
bool Battle_IsSoulValid(const Instance& instance);

/// For a bullet that touches the soul. False when the caller is no bullet.
bool Battle_CallSoulEventBulletCollision(Instance& caller);
bool Battle_CallSoulEventHurt();
