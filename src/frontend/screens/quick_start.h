#pragma once

#include "platform/scene/define_class.h"

/// Shows the player's records, and starts the fight without the corridor.
class quick_start : public Instance {
  INSTANCE_CLASS(quick_start, Instance);

  enum class Phase { one, two };

  Phase choice = Phase::one;  ///< Phase two is locked, so no key moves it.

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};
