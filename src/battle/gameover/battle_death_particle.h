#pragma once

#include "platform/scene/define_class.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/ref.h"

/// Holds the shape of the picture that is being dissolved.
class battle_death_particle_collision : public Instance {
  INSTANCE_CLASS(battle_death_particle_collision, Instance);
};

/// Dissolves a picture into rising dust, from the top down. Create it where a beaten enemy stood,
/// and set the picture and its scale before the next frame.
class battle_death_particle : public Instance {
  INSTANCE_CLASS(battle_death_particle, Instance);

  Sprite sprite;
  double scale_x = 1;
  double scale_y = 1;
  double _line = 0;  ///< What lies above this row of the room is dust already.

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;
  void on_cleanup() override;

 private:
  enum Alarm { begin };

  double top() const { return y - sprite->origin_y * scale_y; }
  void dissolve_row() const;

  Ref<particle_system> _ps;
  Ref<battle_death_particle_collision> _inst;
  Surface _surface;
};
