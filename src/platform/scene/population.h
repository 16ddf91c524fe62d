#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/instance.h"

/// The existing instances of a list, in its order. A loop over them may create and destroy as it
/// goes: it skips those that are gone and does not reach those that are new.
template <class T>
class InstanceRange {
 public:
  struct End {};

  class Iterator {
   public:
    explicit Iterator(const std::vector<Instance*>& list) : list_(&list), end_(list.size()) {
      skip_gone();
    }

    T& operator*() const { return static_cast<T&>(*(*list_)[index_]); }
    bool operator==(End) const { return index_ == end_; }
    void operator++() {
      ++index_;
      skip_gone();
    }

   private:
    void skip_gone() {
      while (index_ < end_ && !(*list_)[index_]->exists()) ++index_;
    }

    const std::vector<Instance*>* list_;
    std::size_t index_ = 0;
    std::size_t end_;
  };

  explicit InstanceRange(const std::vector<Instance*>& list) : list_(&list) {}

  Iterator begin() const { return Iterator(*list_); }
  End end() const { return {}; }

  /// Null when there is none.
  T* first() const {
    const Iterator at = begin();
    return at == end() ? nullptr : &*at;
  }
  int count() const {
    int total = 0;
    for (Iterator at = begin(); at != end(); ++at) ++total;
    return total;
  }

 private:
  const std::vector<Instance*>* list_;
};

/// Owns the instances and keeps them listed by class and by pass, in order of creation.
class Population {
 public:
  using Owned = std::vector<std::unique_ptr<Instance>>;

  Population();

  /// Makes an instance and runs its `on_create`.
  Instance& create(const ClassInfo& type, Vec2 position, double depth);
  /// Marks an instance as gone. The next `sweep` frees it.
  void retire(Instance& instance);
  /// Never while a loop over instances is running; the same holds for the next two.
  void sweep();
  /// Takes out every instance that is not persistent, unchanged and without an event.
  Owned put_away();
  void bring_back(Owned instances);

  InstanceRange<Instance> everyone() const { return InstanceRange<Instance>(everyone_); }
  InstanceRange<Instance> in_pass(Pass pass) const {
    return InstanceRange<Instance>(by_pass_[static_cast<int>(pass)]);
  }
  /// Sorts a pass from the greatest depth to the lowest, equal depths in order of creation.
  InstanceRange<Instance> by_depth(Pass pass);
  /// The class and its descendants.
  template <class T = Instance>
  InstanceRange<T> family(const ClassInfo& type) const {
    return InstanceRange<T>(by_class_[type.index()]);
  }

  /// An instance of the class that never exists: it takes the writes meant for one that is gone.
  Instance& stand_in(const ClassInfo& type);

 private:
  using List = std::vector<Instance*>;

  void enlist(Instance& instance);
  void drop_gone_from_lists();

  Owned owned_;
  Owned stand_ins_;
  List everyone_;
  std::vector<List> by_class_;
  std::array<List, pass_count> by_pass_;
  std::vector<bool> class_has_gone_;
  bool any_gone_ = false;
  std::uint64_t next_id_ = 1;
};

/// The running game's instances.
Population& population();
