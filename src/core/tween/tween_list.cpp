/*
 * Moves number variables from a start to an end value. `add` fixes both values and files the tween
 * under its owner's key, `step` advances the live tweens, and `find` goes through `by_owner_`.
 * Removal has two stages: `retire` marks the record and takes its id out of the index, and the
 * next `step` erases it. The index thus holds live ids only, which `find` relies on when it looks
 * up their records.
 */
#include "core/tween/tween_list.h"

#include <algorithm>
#include <functional>

#include "core/globals.h"

TweenId TweenList::add(Instance* owner, NumberRef variable, const Tween& tween) {
  if (tween.frames < 0 || !variable || (owner && !owner->exists())) return TweenId::none;
  // Read now and not when the delay runs out, so a change made to the variable in the meantime is
  // overwritten.
  const double start = tween.from.value_or(variable.get());
  const anim_record& record = records_.emplace_back(anim_record{
      .id = TweenId{next_id_--},
      .owner_key = owner ? owner->id() : globals_key,
      .owner = owner,
      .variable = variable,
      .curve = tween.curve,
      .start = start,
      .end = tween.to.value_or(start + tween.change),
      .duration = tween.frames,
      .delay = tween.delay,
      .arg0 = tween.arg0,
      .arg1 = tween.arg1,
  });
  by_owner_[record.owner_key].push_back(record.id);
  return record.id;
}

std::size_t TweenList::place_of(TweenId id) const {
  // Ids fall from -10, so -10, -11, -12 is in order for `greater`. The search holds only while
  // records are added at the end.
  const auto found = std::ranges::lower_bound(records_, id, std::greater(), &anim_record::id);
  const bool is_live = found != records_.end() && found->id == id && !found->removed;
  return is_live ? found - records_.begin() : records_.size();
}

std::vector<TweenId> TweenList::find(const Instance* owner, NumberRef variable) const {
  if (owner && !owner->exists()) return {};
  const auto owned = by_owner_.find(owner ? owner->id() : globals_key);
  if (owned == by_owner_.end()) return {};
  // A copy, because `remove` shrinks the indexed list while it walks the ids it was given.
  std::vector<TweenId> ids = owned->second;
  if (variable) {
    std::erase_if(ids, [&](TweenId id) { return records_[place_of(id)].variable != variable; });
  }
  return ids;
}

bool TweenList::drives(TweenId id, std::string_view name) const {
  const std::size_t place = place_of(id);
  if (place == records_.size()) return false;
  if (name.empty()) return true;
  const anim_record& record = records_[place];
  if (!record.has_target()) return false;
  return record.variable == (record.owner ? record.owner.get()->field(name) : find_global(name));
}

bool TweenList::remove(const std::vector<TweenId>& ids, TweenEnd end) {
  for (const TweenId id : ids) {
    // An id must be live and given once: for another, `place_of` answers the count and `at`
    // throws.
    anim_record& record = records_.at(place_of(id));
    if (end == TweenEnd::skip_to_end && record.has_target()) record.variable.set(record.end);
    retire(record);
  }
  return !ids.empty();
}

void TweenList::retire(anim_record& record) {
  record.removed = true;
  const auto owned = by_owner_.find(record.owner_key);
  std::erase(owned->second, record.id);
  if (owned->second.empty()) by_owner_.erase(owned);
}

void TweenList::step() {
  for (anim_record& record : records_) {
    if (!record.removed && !record.advance()) retire(record);
  }
  std::erase_if(records_, [](const anim_record& record) { return record.removed; });
}

bool TweenList::anim_record::advance() {
  if (!has_target()) return false;
  if (delay > 0) {
    --delay;
    return true;
  }
  // With a duration of 2.5 the curve is given 0.4, 0.8 and 1, and the fourth call ends the tween
  // here. A duration of 0 ends at the first call after the delay.
  if (elapsed >= duration) {
    variable.set(end);
    return false;
  }
  ++elapsed;
  // A duration need not be whole, and the curves end at 1.
  const double progress = Anim_GetValue(curve, std::min(elapsed / duration, 1.0), arg0, arg1);
  variable.set(progress == 1 ? end : start + (end - start) * progress);
  return true;
}
