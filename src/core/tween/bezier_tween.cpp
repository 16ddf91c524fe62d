/*
 * Keeps one list of running Bezier tweens and advances it a frame at a time. A record holds the
 * target and name, not the slots they lead to; these are looked up again for each write, so a
 * class tween follows instances as they come and go. A step advances all the records before it
 * erases the ended ones.
 */
#include "core/tween/bezier_tween.h"

#include <algorithm>
#include <utility>

#include "platform/host/runtime.h"

namespace {

struct Record {
  BezierTarget target;
  SlotName var_name;
  BezierTween tween;
  int time = 0;

  // Shared containers compare by identity, so two arrays with equal contents are different
  // targets.
  bool is_on(const BezierTarget& other, const std::optional<SlotName>& name) const {
    return target == other && (!name || var_name == *name);
  }
  // Strictly greater, so that the frame at which time equals the duration still writes the curve's
  // end. A duration of 2 writes at 50 and 100 percent and ends on the third frame.
  bool has_ended() const { return time > tween.duration; }
  void advance();
};

struct BezierTweens : std::vector<Record> {};

void Record::advance() {
  if (tween.delay > 0) {
    --tween.delay;
    return;
  }
  ++time;
  if (has_ended()) return;
  // The 100.0 keeps the division from truncating: frame 1 of 3 is at 33.3 percent.
  const Vec2 point = Bezier_GetValue(tween.bezier_struct, 100.0 * time / tween.duration);
  const double progress = tween.component == BezierComponent::x ? point.x : point.y;
  for (const NumberRef slot : find_slots(target, var_name)) {
    slot.set(progress * tween.change + tween.tweenstart);
  }
}

}  // namespace

void Bezier_Init() { registry<BezierTweens>().clear(); }

bool Bezier_Uninit() {
  registry<BezierTweens>().clear();
  return true;
}

bool Bezier_Step() {
  std::vector<Record>& records = registry<BezierTweens>();
  for (Record& record : records) record.advance();
  std::erase_if(records, [](const Record& record) { return record.has_ended(); });
  return true;
}

bool Bezier_Create(const BezierTarget& target, const SlotName& name, BezierTween tween) {
  // Turns -30 into 30 and 0 into 1; advance divides by this.
  tween.duration = std::max(std::abs(tween.duration), 1);
  tween.delay = std::abs(tween.delay);
  std::vector<Record>& records = registry<BezierTweens>();
  const auto starts_with_it = [&](const Record& record) {
    // Compares the delay that is left: a tween made with 5 and stepped twice matches a new one
    // with 3.
    return record.is_on(target, name) && record.tween.delay == tween.delay;
  };
  if (std::ranges::any_of(records, starts_with_it)) Bezier_Destroy(target, name);
  if (find_slots(target, name).empty()) return false;
  records.push_back({target, name, std::move(tween)});
  return true;
}

bool Bezier_IsExists(const BezierTarget& target, const std::optional<SlotName>& name) {
  return std::ranges::any_of(registry<BezierTweens>(),
                             [&](const Record& record) { return record.is_on(target, name); });
}

bool Bezier_Destroy(const BezierTarget& target, const std::optional<SlotName>& name) {
  std::vector<Record>& records = registry<BezierTweens>();
  return std::erase_if(records, [&](const Record& record) { return record.is_on(target, name); }) >
         0;
}
