#pragma once

#include "platform/scene/define_class.h"

/// All that the player record knows of a battle. The battle's controller derives from it, and the
/// player is in battle for as long as one exists.
class battle_link : public Instance {
  INSTANCE_CLASS(battle_link, Instance);

  // Added to the player's totals.
  double _player_temp_atk = 0;
  double _player_temp_def = 0;
  double _player_temp_spd = 0;
  double _player_temp_inv = 0;

  // An animated `Player_Heal` tweens these three; the controller copies them into the record.
  double heal = 0;  ///< Runs down to 0.
  double hp = 0;
  double kr = 0;

  /// In room coordinates: where the game over begins.
  virtual Vec2 soul_position() const { return position(); }
};
