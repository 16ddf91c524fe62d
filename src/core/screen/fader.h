#pragma once

#include "platform/scene/define_class.h"

/// A colour over the whole game area. It keeps its colour and opacity from room to room.
class fader : public Instance {
  INSTANCE_CLASS(fader, Instance);

  Color color = Color::black;
  double alpha = 0;

  void on_create() override;
  void on_draw_gui() override;
};

/// As the start of a fade: wherever the fader is now.
inline constexpr double current_alpha = -1;

/// Replaces a fade in progress. Set `the<fader>().color` first.
void Fader_Fade(double start, double target, double frames, double delay = 0);
/// Ends a fade in progress and uncovers the screen at once.
void Fader_Clear();
