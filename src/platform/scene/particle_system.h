#pragma once

#include <vector>

#include "platform/scene/define_class.h"

/// Each particle draws its own values from the ranges.
struct ParticleType {
  double size = 1;  ///< The side of its square, in pixels.
  Color color = Color::white;
  double alpha_start = 1;
  double alpha_end = 1;
  int life_min = 60;
  int life_max = 60;
  double direction_min = 0;
  double direction_max = 360;
  double speed_min = 0;
  double speed_max = 0;
  double acceleration = 0;  ///< Added to the speed every frame.
};

/// Moves and draws any number of specks at its own depth.
class particle_system : public Instance {
  INSTANCE_CLASS(particle_system, Instance);

  void emit(const ParticleType& type, Vec2 at);
  int particle_count() const { return static_cast<int>(particles_.size()); }

  void on_step() override;
  void on_draw() override;

 private:
  struct Particle {
    ParticleType type;
    Vec2 position;
    Vec2 heading;
    double speed = 0;
    int life = 0;
    int age = 0;
  };

  std::vector<Particle> particles_;
};
