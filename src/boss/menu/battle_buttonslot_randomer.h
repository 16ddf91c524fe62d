#pragma once

#include "platform/scene/define_class.h"

/// Sinks the command buttons out of view and raises them in a new order. It needs only creating.
class battle_buttonslot_randomer : public Instance {
  INSTANCE_CLASS(battle_buttonslot_randomer, Instance);

  void on_create() override;
  void on_alarm(int alarm) override;

 private:
  enum Alarm { shuffle, finish };
};
