#pragma once

#include "platform/scene/define_class.h"

/// The harmless flash where a box bursts.
class battle_bullet_bom_anim : public Instance {
  INSTANCE_CLASS(battle_bullet_bom_anim, Instance);

  void on_create() override;
  void on_alarm(int alarm) override;

 private:
  enum Alarm { fade, vanish };
};
