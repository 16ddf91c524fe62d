// Each query answers the oldest instance of a class, or of its descendants, that fits; or null.
#pragma once

#include "platform/scene/instances.h"
#include "platform/scene/shape.h"

/// Whether the two masks overlap, with the first moved by `offset`.
bool overlaps(const Instance& a, const Instance& b, Vec2 offset = {});

template <class T>
T* at_point(Vec2 point) {
  for (T& candidate : all<T>()) {
    if (Shape(candidate).contains(point)) return &candidate;
  }
  return nullptr;
}

template <class T>
T* in_rectangle(Rect area, const Instance* except = nullptr) {
  const Shape shape(area);
  for (T& candidate : all<T>()) {
    if (&candidate != except && shape.overlaps(Shape(candidate))) return &candidate;
  }
  return nullptr;
}

/// What `self` would overlap if it stood `offset` away.
template <class T>
T* touching(const Instance& self, Vec2 offset = {}) {
  for (T& candidate : all<T>()) {
    if (&candidate != &self && overlaps(self, candidate, offset)) return &candidate;
  }
  return nullptr;
}

/// Whether the box round the instance's mask lies wholly outside `area`.
bool is_outside(const Instance& instance, Rect area);
