#pragma once

#include "platform/scene/define_class.h"

/// The harmless bone that floats beside Quib while he brings up his orange attack.
class battle_orange_bone : public Instance {
  INSTANCE_CLASS(battle_orange_bone, Instance);

  void on_create() override;
  void on_alarm(int alarm) override;

 private:
  enum Alarm { spin, bob };
};

/// A piece of it, thrown off in a random direction.
class battle_orange_bone_shard : public Instance {
  INSTANCE_CLASS(battle_orange_bone_shard, Instance);

  void on_create() override;
  void on_outside_room() override { destroy(); }
};
