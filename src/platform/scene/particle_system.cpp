/*
 * Gives each new particle a random heading, speed and lifetime, moves them all once a step and
 * draws them as squares that fade from one alpha to the other. A single vector holds them, each
 * with its own copy of its type, so what the caller changes later does not reach specks in flight.
 */
#include "platform/scene/particle_system.h"

#include "platform/base/random.h"

DEFINE_CLASS(particle_system);

void particle_system::emit(const ParticleType& type, Vec2 at) {
  particles_.push_back({.type = type,
                        .position = at,
                        .heading = unit_vector(rng().real(type.direction_min, type.direction_max)),
                        .speed = rng().real(type.speed_min, type.speed_max),
                        .life = rng().integer(type.life_min, type.life_max)});
}

void particle_system::on_step() {
  for (Particle& particle : particles_) {
    ++particle.age;
    particle.speed += particle.type.acceleration;
    particle.position += particle.heading * particle.speed;
  }
  // Age has already gone up here: a life of 60 ends in its sixtieth step, one of 0 or 1 in its
  // first.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void particle_system::on_draw() {
  for (const Particle& particle : particles_) {
    const ParticleType& type = particle.type;
    const double spent = particle.life > 0 ? static_cast<double>(particle.age) / particle.life : 1;
    const Vec2 corner = particle.position - Vec2{type.size, type.size} / 2;
    draw::rectangle(Rect::sized(corner.x, corner.y, type.size, type.size), type.color,
                    std::lerp(type.alpha_start, type.alpha_end, spent));
  }
}
