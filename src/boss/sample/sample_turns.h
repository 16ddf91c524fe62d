// Two turns for trying things out. Neither ends by itself.
#pragma once

#include "battle/controller/battle_turn.h"

/// One blaster and one thick bone.
class turn_test : public battle_turn {
  INSTANCE_CLASS(turn_test, battle_turn);

  /// Once set, it sends a blaster every half second.
  enum Alarm { next_blaster };

  void on_create() override;
  void on_alarm(int alarm) override;
};

/// A few bones for the blue soul to jump.
class test : public battle_turn {
  INSTANCE_CLASS(test, battle_turn);

  void on_preparation() override;

 private:
  void run_timeline() override;
};
