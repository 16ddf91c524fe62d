#pragma once

#include "battle/soul/battle_soul.h"
#include "platform/scene/ref.h"

/// The aqua soul's aura, which frees it for as long as a bullet is inside.
class soul_aren : public Instance {
  INSTANCE_CLASS(soul_aren, Instance);

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;
};

/// Moves only while a bullet is near.
class battle_soul_aqua : public battle_soul {
  INSTANCE_CLASS(battle_soul_aqua, battle_soul);

  void on_create() override;
  void on_step() override;
  void on_destroy() override { aura_.destroy(); }

 private:
  Ref<soul_aren> aura_;
};
