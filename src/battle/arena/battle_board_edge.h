#pragma once

#include "platform/scene/define_class.h"

/// A gatepost beside an opening in the arena's top edge. It keeps only the x that it is made at.
class battle_board_edge : public Instance {
  INSTANCE_CLASS(battle_board_edge, Instance);

  void on_create() override;
};
