#pragma once

#include "platform/scene/define_class.h"

/// The skull that Quib raises against the knife. After the last turn the blow goes through it.
class battle_pellocblaster_normal_block : public Instance {
  INSTANCE_CLASS(battle_pellocblaster_normal_block, Instance);

  double killed = 0;  ///< The opacity of its dead eyes.

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_draw() override;

 private:
  enum Alarm { blocked, knocked_away, turn_grey, vanish };

  void take_blow();
  void fly_off();
};
