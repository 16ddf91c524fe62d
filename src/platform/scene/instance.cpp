/*
 * Runs the life, alarms, motion and animation of one game object. Alarms are stored as absolute
 * frame numbers, and `next_alarm_due_` is a lower bound on them all.
 */
#include "platform/scene/instance.h"

#include <algorithm>

#include "platform/scene/define_class.h"
#include "platform/scene/scene.h"

Instance::Instance() : anchor_(std::make_shared<Instance*>(nullptr)) { alarm_due_.fill(never); }

// Handles share the anchor and may outlive the instance, so it must be nulled here.
Instance::~Instance() { set_exists(false); }

void Instance::set_exists(bool exists) {
  exists_ = exists;
  *anchor_ = exists ? this : nullptr;
}

void Instance::destroy() {
  if (!exists_) return;
  scene().population().retire(*this);
  on_destroy();
  on_cleanup();
}

std::span<const FieldInfo> Instance::common_fields() {
  using Self = Instance;
  static constexpr FieldInfo fields[] = {
      FIELDS_OF_SELF(x, y, speed, direction, hspeed, vspeed, gravity, gravity_direction,
                     image_frame, image_speed, image_scale_x, image_scale_y, image_angle,
                     image_alpha, image_tint, visible, persistent, depth)};
  return fields;
}

NumberRef Instance::field(std::string_view name) {
  const FieldInfo* found = class_info().find_field(name);
  return found ? found->locate(*this) : NumberRef();
}

void Instance::set_alarm(int alarm, int frames) {
  // At frame 100, an alarm of 5 frames is due at 105.
  const std::int64_t due = frames > 0 ? scene().frame() + frames : never;
  alarm_due_.at(alarm) = due;
  // Stopping or delaying the earliest alarm leaves this too early, which costs only a scan:
  // `fire_alarms` works it out again.
  next_alarm_due_ = std::min(next_alarm_due_, due);
}

void Instance::fire_alarms(std::int64_t frame) {
  // A handler may end the instance's existence; its remaining alarms then stay silent.
  for (int alarm = 0; alarm < alarm_count && exists_; ++alarm) {
    if (alarm_due_[alarm] > frame) continue;
    // Cleared before the handler runs, so that the handler can set the same alarm again.
    alarm_due_[alarm] = never;
    on_alarm(alarm);
  }
  next_alarm_due_ = std::ranges::min(alarm_due_);
}

void Instance::postpone_alarms(std::int64_t frames) {
  for (std::int64_t& due : alarm_due_) {
    // Adding to `never` would overflow.
    if (due != never) due += frames;
  }
}

void Instance::apply_motion() {
  if (gravity != 0) {
    // Gravity changes the velocity before the move, so it already counts in this frame.
    motion_.set_velocity(motion_.velocity() + unit_vector(gravity_direction) * gravity);
  }
  move_by(motion_.velocity());
}

void Instance::animate() {
  if (!image || image_speed == 0) return;
  image_frame += image_speed * image->speed;
  const int frames = image->frames();
  if (image_frame >= 0 && image_frame < frames) return;
  // Wraps in both directions: with 4 frames, 5.5 becomes 1.5 and -0.5 becomes 3.5.
  image_frame -= frames * std::floor(image_frame / frames);
  on_animation_end();
}
