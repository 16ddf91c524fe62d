#pragma once

#include "platform/scene/define_class.h"

/// One of the great bones that shoot up behind the opening turn.
class battle_bigbonebg : public Instance {
  INSTANCE_CLASS(battle_bigbonebg, Instance);

  void on_create() override;
  void on_outside_room() override { destroy(); }
};
