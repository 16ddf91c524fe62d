/*
 * Owns the instances and files plain pointers to them under everyone, each class in their ancestry
 * and each pass they take part in. Retiring only sets marks, so lists keep their length while
 * loops run; the sweep then clears the lists and frees the memory. Leaving a persistent room moves
 * its instances out whole, and coming back merges them in by id.
 */
#include "platform/scene/population.h"

#include <algorithm>
#include <iterator>

Population::Population()
    : stand_ins_(all_classes().size()),
      by_class_(all_classes().size()),
      class_has_gone_(all_classes().size()) {}

// Enlisting comes before `on_create`, so the instance can already be found by code that runs
// there. The reference stays good even if that code creates more, since the vector holds pointers
// and not the instances themselves.
Instance& Population::create(const ClassInfo& type, Vec2 position, double depth) {
  Instance& instance = *owned_.emplace_back(type.construct());
  instance.id_ = next_id_++;
  instance.move_to(position);
  instance.previous_position = instance.start_position = position;
  instance.depth = depth;
  enlist(instance);
  instance.on_create();
  return instance;
}

void Population::enlist(Instance& instance) {
  instance.set_exists(true);
  everyone_.push_back(&instance);
  const ClassInfo& own_type = instance.class_info();
  for (ClassRef type = &own_type; type; type = type->parent()) {
    by_class_[type->index()].push_back(&instance);
  }
  for (int pass = 0; pass < pass_count; ++pass) {
    if (own_type.takes_part_in(Pass{pass})) by_pass_[pass].push_back(&instance);
  }
}

void Population::retire(Instance& instance) {
  instance.set_exists(false);
  any_gone_ = true;
  for (ClassRef type = &instance.class_info(); type; type = type->parent()) {
    class_has_gone_[type->index()] = true;
  }
}

void Population::drop_gone_from_lists() {
  const auto drop_gone = [](List& list) {
    std::erase_if(list, [](const Instance* instance) { return !instance->exists(); });
  };
  drop_gone(everyone_);
  std::ranges::for_each(by_pass_, drop_gone);
  for (std::size_t index = 0; index < by_class_.size(); ++index) {
    if (class_has_gone_[index]) drop_gone(by_class_[index]);
    class_has_gone_[index] = false;
  }
  any_gone_ = false;
}

void Population::sweep() {
  if (!any_gone_) return;
  // The lists must be cleared first, as they ask each instance whether it exists and would
  // otherwise read freed memory.
  drop_gone_from_lists();
  std::erase_if(owned_, [](const auto& instance) { return !instance->exists(); });
}

Population::Owned Population::put_away() {
  sweep();
  Owned away;
  for (auto& instance : owned_) {
    if (instance->persistent) continue;
    retire(*instance);
    away.push_back(std::move(instance));
  }
  // The moved instances left null pointers behind, which the next sweep would follow.
  std::erase(owned_, nullptr);
  drop_gone_from_lists();
  return away;
}

void Population::bring_back(Owned instances) {
  // Every list is made anew, as the old instances go between the ones that are here.
  sweep();
  for (const auto& instance : owned_) retire(*instance);
  drop_gone_from_lists();
  std::ranges::move(instances, std::back_inserter(owned_));
  // With ids 1 and 5 here and 2 and 3 coming back, enlisting in the order 1, 2, 3, 5 restores the
  // order of creation.
  std::ranges::sort(owned_, {}, &Instance::id);
  for (const auto& instance : owned_) enlist(*instance);
}

InstanceRange<Instance> Population::by_depth(Pass pass) {
  const auto drawn_before = [](const Instance* a, const Instance* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->id() < b->id();
  };
  // The order of the last frame mostly holds, with the newcomers at its end.
  List& list = by_pass_[static_cast<int>(pass)];
  // Depths 5, 3, 1 with a newcomer of 4 split before the 4; only that tail is sorted, and the
  // merge gives 5, 4, 3, 1. This reorders the list itself, so it must not run inside a loop over
  // the same pass.
  const auto unsorted = std::is_sorted_until(list.begin(), list.end(), drawn_before);
  std::stable_sort(unsorted, list.end(), drawn_before);
  std::inplace_merge(list.begin(), unsorted, list.end(), drawn_before);
  return in_pass(pass);
}

Instance& Population::stand_in(const ClassInfo& type) {
  auto& stand_in = stand_ins_[type.index()];
  if (!stand_in) stand_in = type.construct();
  return *stand_in;
}
