#pragma once

#include "battle/controller/battle_enemy.h"
#include "boss/quib/quib_frames.h"
#include "platform/scene/instances.h"

inline constexpr int quib_encounter = 1;

enum class quib_action {
  idle = 0,
  slam_left,
  slam_right,
  slam_up,
  slam_down,
  dodge,
  block,
  step_aside,
  shrug,
  final_block,
};

enum class QuibSway { still = 0, idle = 1, slow_bob = 2 };

/// The boss: a figure of legs, body and head that acts out the turns. He has no HP; every FIGHT
/// ends in a dodge, a block or a step aside.
class battle_enemy_quib : public battle_enemy {
  INSTANCE_CLASS(battle_enemy_quib, battle_enemy);

  static constexpr double home_x = 328;
  static constexpr double normal_scale = 0.5;

  double alpha = 1;

  Sprite _legs_sprite;
  QuibLegs _leg_image = QuibLegs::neutral;

  // Anchors (`_init_`) are in sprite units. Displacements are in units of two pixels.
  Sprite _body_sprite;
  QuibBody _body_image = QuibBody::neutral;
  double _body_init_x = 0;
  double _body_init_y = -40;
  double _body_x = 0;
  double _body_y = 0;

  Sprite _head_sprite;
  QuibHead _head_image = QuibHead::neutral;
  double _head_init_x = 0;
  double _head_init_y = -24;
  double _head_x = 0;
  double _head_y = 0;

  quib_action _action = quib_action::idle;
  double _action_step = 1;
  double _action_speed = 0.5;

  QuibSway _wiggle = QuibSway::idle;
  double _wiggle_sin = 0;
  bool _auto_wiggle = true;    ///< Cleared, an action ends in its last pose and holds it.
  bool _follow_board = false;  ///< He stands on the arena's top edge, wherever it goes.

  /// Starts the action from its first step, cutting short any other.
  void perform(quib_action action) {
    _action = action;
    _action_step = 0;
  }
  /// Stops the sway, and keeps every action from bringing it back.
  void stand_still() {
    _wiggle = QuibSway::still;
    _auto_wiggle = false;
  }
  void resume_sway() {
    _wiggle = QuibSway::idle;
    _auto_wiggle = true;
  }
  void start_eye_flash() { set_alarm(eye_flash, 1); }
  /// The head keeps the frame that it has reached.
  void stop_eye_flash() { stop_alarm(eye_flash); }

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;

  void on_placed() override;
  void on_battle_began() override;
  void on_menu_entered() override;
  void on_menu_changed() override;
  void on_choice_confirmed() override;
  void on_preparation() override;
  void on_turn_ended() override;

 private:
  enum Alarm { eye_flash };

  void sway();
  void stand_on_arena();
};

inline battle_enemy_quib& quib() { return the<battle_enemy_quib>(); }
