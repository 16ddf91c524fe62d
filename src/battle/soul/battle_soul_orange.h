#pragma once

#include "battle/soul/battle_soul.h"

/// Runs on in the last direction chosen, half as fast again as the others, and leaves a trail.
class battle_soul_orange : public battle_soul {
  INSTANCE_CLASS(battle_soul_orange, battle_soul);

  bool moveup = false;
  bool movedown = false;
  bool moveleft = false;
  bool moveright = false;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;

 private:
  enum Alarm { leave_trail };

  bool& runs_towards(Side side);
  void turn_towards(Side side);
};

/// One fading heart of the trail.
class battle_soul_moving_effect : public Instance {
  INSTANCE_CLASS(battle_soul_moving_effect, Instance);

  void on_create() override;
  void on_step() override;
};
