// Making and finding instances. A class always stands for itself and its descendants.
#pragma once

#include "platform/scene/population.h"

inline Instance& create(const ClassInfo& type, double x = 0, double y = 0, double depth = 0) {
  return population().create(type, {x, y}, depth);
}

/// Its `on_create` has run by the time this returns, and may have changed the depth.
template <class T>
T& create(double x = 0, double y = 0, double depth = 0) {
  return static_cast<T&>(create(T::info, x, y, depth));
}

inline InstanceRange<Instance> all(const ClassInfo& type) { return population().family(type); }

/// In order of creation: `for (auto& bone : all<battle_bullet_bone>())`.
template <class T>
InstanceRange<T> all() {
  return population().family<T>(T::info);
}

/// The oldest, or null.
template <class T>
T* first() {
  return all<T>().first();
}

template <class T>
bool any() {
  return first<T>() != nullptr;
}

/// The one instance of a class that has only one: `the<camera>().angle = 180`. Where there is none,
/// this is the class's stand-in, and writing to it changes nothing in the game.
template <class T>
T& the() {
  T* const found = first<T>();
  return found ? *found : static_cast<T&>(population().stand_in(T::info));
}

template <class T>
void destroy_all() {
  for (T& instance : all<T>()) instance.destroy();
}
