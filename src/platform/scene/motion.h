#pragma once

#include "platform/base/geometry.h"

/// One velocity, kept both as speed and direction and as its two components.
class Motion {
 public:
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return velocity_.x; }
  double vspeed() const { return velocity_.y; }
  Vec2 velocity() const { return velocity_; }

  /// A speed of 0 or below keeps the direction, so a thing can back off and then go on.
  void set_speed(double speed) {
    speed_ = speed;
    velocity_ = unit_vector(direction_) * speed_;
  }
  void set_direction(double degrees) {
    direction_ = wrap_degrees(degrees);
    set_speed(speed_);
  }
  void set_hspeed(double hspeed) { set_velocity({hspeed, velocity_.y}); }
  void set_vspeed(double vspeed) { set_velocity({velocity_.x, vspeed}); }
  void set_velocity(Vec2 velocity) {
    velocity_ = velocity;
    speed_ = distance({}, velocity);
    if (speed_ != 0) direction_ = direction_to({}, velocity);
  }

 private:
  double speed_ = 0;
  double direction_ = 0;
  Vec2 velocity_;
};

/// One view of a motion that is read, assigned and tweened like a plain number.
template <double (Motion::*get)() const, void (Motion::*set)(double)>
class MotionField {
 public:
  explicit MotionField(Motion& motion) : motion_(motion) {}
  MotionField(const MotionField&) = delete;

  operator double() const { return (motion_.*get)(); }

  MotionField& operator=(double value) {
    (motion_.*set)(value);
    return *this;
  }
  MotionField& operator=(const MotionField& other) { return *this = static_cast<double>(other); }
  MotionField& operator+=(double change) { return *this = *this + change; }
  MotionField& operator-=(double change) { return *this = *this - change; }
  MotionField& operator*=(double factor) { return *this = *this * factor; }

 private:
  Motion& motion_;
};
