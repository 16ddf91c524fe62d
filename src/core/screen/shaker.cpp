/*
 * Swings one numeric field about the value it had when the shaking began. Creation only fills in
 * an instance; its step waits out the delay, settles the target and variable, and lets a Swing
 * built over its own fields work out the next offset.
 */
#include "core/screen/shaker.h"

#include <utility>

#include "core/screen/swing.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(shaker, shake_distance, shake_speed, shake_random, shake_decrease, delay, _shake_base,
             _shake_pos, _shake_time, _shake_positive);

namespace {

shaker& create_shaker(std::string_view field, const Shake& shake) {
  auto& made = create<shaker>();
  made.var_name = field;
  made.shake_distance = shake.distance;
  made.shake_speed = shake.speed;
  made.shake_random = shake.random;
  made.shake_decrease = shake.decrease;
  made.delay = shake.delay;
  return made;
}

}  // namespace

void shaker::on_step() {
  if (delay > 0) {
    --delay;
    return;
  }
  if (target_class) spread_over_class();
  if (target && !variable) variable = target.get()->field(var_name);
  if (!target || !variable || shake_distance <= 0) return destroy();

  // Read once, after the delay, so that later frames add the offset to the resting value and not
  // to an already shaken one.
  if (!std::exchange(has_base_, true)) _shake_base = variable.get();
  const Swing swing{shake_distance, shake_speed, shake_random,   shake_decrease,
                    _shake_pos,     _shake_time, _shake_positive};
  swing.step();
  variable.set(_shake_base + _shake_pos);
}

// The first instance becomes this shaker's own target; the others get new shakers without a delay,
// as it has already passed. With no instances the target stays empty and the step destroys the
// shaker.
void shaker::spread_over_class() {
  for (Instance& instance : all(*std::exchange(target_class, nullptr))) {
    if (target) {
      Shaker_Create(instance, var_name,
                    {shake_distance, shake_speed, shake_random, shake_decrease});
    } else {
      target = instance;
    }
  }
}

shaker& Shaker_Create(Instance& target, std::string_view field, const Shake& shake) {
  shaker& made = create_shaker(field, shake);
  made.target = target;
  return made;
}

shaker& Shaker_Create(const ClassInfo& type, std::string_view field, const Shake& shake) {
  shaker& made = create_shaker(field, shake);
  made.target_class = &type;
  return made;
}
