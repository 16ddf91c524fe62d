// Shaking one numeric field about its value:
//
//   Shaker_Create(*this, &Instance::x, {.distance = 3, .speed = 3});
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"

struct Shake {
  double distance = 0;  ///< The first swing.
  int speed = 0;        ///< Frames that each swing is held beyond its first.
  bool random = false;  ///< Random swings in place of alternating ones.
  double decrease = 1;  ///< Distance lost with each swing.
  int delay = 0;
};

/// Removes itself once its distance is used up or its target is gone. The field keeps the last
/// value written.
class shaker : public Instance {
  INSTANCE_CLASS(shaker, Instance);

  Ref<Instance> target;
  ClassRef target_class = nullptr;  ///< In place of `target`: all its instances.
  std::string var_name;
  NumberRef variable;  ///< In place of `var_name`: a field of `target`.

  double shake_distance = 0;
  int shake_speed = 0;
  bool shake_random = false;
  double shake_decrease = 1;
  int delay = 0;

  double _shake_base = 0;
  double _shake_pos = 0;
  int _shake_time = 0;
  bool _shake_positive = true;

  void on_step() override;

 private:
  void spread_over_class();

  bool has_base_ = false;
};

shaker& Shaker_Create(Instance& target, std::string_view field, const Shake& shake);
/// Shakes each instance that the class has once the delay is over.
shaker& Shaker_Create(const ClassInfo& type, std::string_view field, const Shake& shake);

template <class T, class Field, class Owner>
requires std::derived_from<T, Owner> shaker& Shaker_Create(T& target, Field Owner::*field,
                                                           const Shake& shake) {
  shaker& made = Shaker_Create(target, "", shake);
  made.variable = NumberRef(target.*field);
  return made;
}
