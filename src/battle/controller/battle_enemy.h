#pragma once

#include "platform/scene/define_class.h"

/// Each names the handler of `battle_enemy` that it raises.
enum class EnemyEvent {
  placed = 0,
  battle_began,
  menu_entered,
  menu_changed,
  choice_changed,
  choice_confirmed,
  dialog_entered,
  dialog_ended,
  preparation,
  preparation_ended,
  turn_started,
  turn_ended,
  arena_returning,
  back_to_menu,
};

/// The base of every enemy. The battle itself never attacks, speaks or dies: it tells its enemies
/// what is happening, in slot order, and they do the rest.
class battle_enemy : public Instance {
  INSTANCE_CLASS(battle_enemy, Instance);

  static constexpr double default_depth = -200;

  int _enemy_slot = -1;

  void on_create() override;

  /// It has its slot: the moment to set its name, defence and ACT options.
  virtual void on_placed() {}
  /// Every slot is filled, and the first menu is about to open.
  virtual void on_battle_began() {}

  virtual void on_menu_entered() {}
  /// Another menu has opened, the stages of FIGHT included.
  virtual void on_menu_changed() {}
  virtual void on_choice_changed() {}
  /// The command has been carried out, and the state is about to move on.
  virtual void on_choice_confirmed() {}

  virtual void on_dialog_entered() {}
  virtual void on_dialog_ended() {}

  /// The moment to create a turn, or to redirect the next state.
  virtual void on_preparation() {}
  virtual void on_preparation_ended() {}
  virtual void on_turn_started() {}
  /// The turn number is already that of the next turn.
  virtual void on_turn_ended() {}

  virtual void on_arena_returning() {}
  virtual void on_back_to_menu() {}

  void raise(EnemyEvent event);
};
