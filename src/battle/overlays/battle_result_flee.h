#pragma once

#include "platform/scene/define_class.h"

/// The soul running away. Once it is off the screen it clears the box, which ends the battle.
class battle_result_flee : public Instance {
  INSTANCE_CLASS(battle_result_flee, Instance);

  bool _ended = false;

  void on_create() override;
  void on_step() override;
  void on_outside_room() override;
  void on_alarm(int alarm) override;

 private:
  enum Alarm { clear_box };
};
