#pragma once

#include <concepts>
#include <memory>

#include "platform/scene/population.h"

/// A handle that reads as empty once its instance is gone.
///
/// Going through an empty handle reaches the class's stand-in, so an attack can change a bullet
/// without asking whether it is still there. Test the handle before *reading* through it. A
/// `Ref<Instance>` has no stand-in and offers only `get`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& instance) : anchor_(instance.anchor_) {}
  Ref(T* instance) : anchor_(instance ? instance->anchor_ : nullptr) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
      Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  /// Null when empty.
  T* get() const { return static_cast<T*>(instance()); }
  explicit operator bool() const { return instance() != nullptr; }
  bool operator==(const Ref& other) const { return instance() == other.instance(); }

  T& operator*() const {
    return static_cast<T&>(instance() ? *instance() : population().stand_in(T::info));
  }
  T* operator->() const { return &**this; }

  /// Destroys the instance, if there is one.
  void destroy() const {
    if (Instance* existing = instance()) existing->destroy();
  }

 private:
  Instance* instance() const { return anchor_ ? *anchor_ : nullptr; }

  std::shared_ptr<Instance*> anchor_;
};
