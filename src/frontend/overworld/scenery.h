// What is only there to be seen.
#pragma once

#include "platform/scene/define_class.h"

/// A room's floor and walls. The room gives it its `image`.
class ow_backdrop : public Instance {
  INSTANCE_CLASS(ow_backdrop, Instance);

  void on_create() override;
};

/// The dusk that thickens as the view moves down the corridor.
class ow_fader : public Instance {
  INSTANCE_CLASS(ow_fader, Instance);

  void on_create() override;
  void on_step() override;
};

/// A column in front of the player, which slides by faster than the room.
class ow_pillar : public Instance {
  INSTANCE_CLASS(ow_pillar, Instance);

  double a = 0;  ///< Its x while the view is at the room's left edge.

  void on_create() override;
  void on_step() override;
};

/// The mark over a startled player's head.
class exclamation : public Instance {
  INSTANCE_CLASS(exclamation, Instance);

  int time = 60;  ///< Frames of life.
  int _time = 0;

  void on_create() override;
  void on_step() override;
};
