#pragma once

#include "platform/scene/define_class.h"

/// A sheet of colour over the enemies and the buttons, but under the arena and the bullets.
class battle_fader : public Instance {
  INSTANCE_CLASS(battle_fader, Instance);

  Color color = Color::black;
  double alpha = 0;

  void on_create() override;
  void on_draw() override;
};

bool Battle_FadeFader(double alpha, double frames);
