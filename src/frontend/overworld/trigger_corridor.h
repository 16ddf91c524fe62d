#pragma once

#include "frontend/overworld/trigger.h"

/// The meeting with Quib: the player stops, the view pans to the end of the corridor and the fight
/// begins. Only a player who has never lost hears the bell and the monologue.
class trigger_corridor : public trigger {
  INSTANCE_CLASS(trigger_corridor, trigger);

  /// Where the player stands at first, and again after a defeat.
  static constexpr Vec2 entrance{96, 160};

  int time = 0;  ///< Frames since the entry. It stands still while there is text on the screen.
  bool start = false;

  void on_entered() override;

  void on_step() override;
  void on_alarm(int alarm) override;

 private:
  enum Alarm { reset_corridor };

  void run_long_scene();
  void run_short_scene();
  void begin_fight();
};
