/*
 * Creates, removes and looks up tweens whose field is named by a text. The target is resolved to
 * its owners, then the name to a variable of each, and the shared TweenList does the rest.
 * Creating on a class reaches its descendants too, while removal and lookup take only instances of
 * exactly that class.
 */
#include "core/tween/tween_by_name.h"

#include "core/globals.h"
#include "core/tween/tween_list.h"
#include "platform/host/runtime.h"
#include "platform/scene/instances.h"

namespace {

enum class Descendants { included, left_out };

/// Null stands for the globals.
std::vector<Instance*> owners_of(const TweenTarget& target, Descendants descendants) {
  if (std::holds_alternative<GlobalScope>(target)) return {nullptr};
  // A reference whose instance is gone falls through to an empty list, as a tween id does, so
  // creating on either makes nothing.
  if (const auto* one = std::get_if<Ref<Instance>>(&target); one && *one) return {one->get()};
  std::vector<Instance*> owners;
  if (const auto* type = std::get_if<ClassRef>(&target); type && *type) {
    for (Instance& instance : all(**type)) {
      if (descendants == Descendants::included || &instance.class_info() == *type) {
        owners.push_back(&instance);
      }
    }
  }
  return owners;
}

NumberRef variable_of(Instance* owner, std::string_view name) {
  return owner ? owner->field(name) : find_global(name);
}

std::vector<TweenId> matching(const TweenTarget& target, std::string_view name) {
  const TweenList& tweens = registry<TweenList>();
  // An id that does not drive this name goes on to the loop, which finds no owners for it.
  if (const auto* id = std::get_if<TweenId>(&target); id && tweens.drives(*id, name)) return {*id};
  std::vector<TweenId> ids;
  for (Instance* owner : owners_of(target, Descendants::left_out)) {
    const NumberRef variable = variable_of(owner, name);
    // A name that the owner lacks has to be skipped here, because a null variable asks find for
    // all of the owner's tweens. That is wanted only when no name was given.
    if (!variable && !name.empty()) continue;
    for (const TweenId id : tweens.find(owner, variable)) ids.push_back(id);
  }
  return ids;
}

}  // namespace

std::vector<TweenId> Anim_Create(const TweenTarget& target, std::string_view name,
                                 const Tween& tween) {
  std::vector<TweenId> ids;
  for (Instance* owner : owners_of(target, Descendants::included)) {
    const TweenId id = registry<TweenList>().add(owner, variable_of(owner, name), tween);
    // Leaves out tweens that the list declined to make, such as those with negative frames.
    if (id != TweenId::none) ids.push_back(id);
  }
  return ids;
}

bool Anim_Destroy(const TweenTarget& target, std::string_view name, TweenEnd end) {
  // The ids are collected in full before the list starts to change.
  return registry<TweenList>().remove(matching(target, name), end);
}

bool Anim_IsExists(const TweenTarget& target, std::string_view name) {
  return !matching(target, name).empty();
}
