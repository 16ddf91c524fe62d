#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/graphics/draw.h"
#include "platform/input/key.h"
#include "platform/scene/class_info.h"
#include "platform/scene/motion.h"

/// A game object. A class gives its own fields default initialisers and sets the ones below in
/// `on_create`; see define_class.h.
class Instance {
  Motion motion_;

 public:
  static constexpr int alarm_count = 12;

  Instance();
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance();

  double x = 0;
  double y = 0;
  Vec2 previous_position;  ///< At the start of this frame.
  Vec2 start_position;     ///< Where it was made.

  MotionField<&Motion::speed, &Motion::set_speed> speed{motion_};
  MotionField<&Motion::direction, &Motion::set_direction> direction{motion_};
  MotionField<&Motion::hspeed, &Motion::set_hspeed> hspeed{motion_};
  MotionField<&Motion::vspeed, &Motion::set_vspeed> vspeed{motion_};
  double gravity = 0;
  double gravity_direction = 270;

  Sprite image;
  double image_frame = 0;
  double image_speed = 1;
  double image_scale_x = 1;
  double image_scale_y = 1;
  double image_angle = 0;
  double image_alpha = 1;
  Color image_tint = Color::white;
  bool visible = true;      ///< Cleared, none of its draw handlers runs.
  bool persistent = false;  ///< It comes along into the next room.
  double depth = 0;         ///< Lower depths are drawn later, on top.

  Sprite mask;                       ///< Collides in place of `image` when set.
  ClassRef collides_with = nullptr;  ///< The family that `on_collision` reports.

  // Its life.
  virtual void on_create() {}
  virtual void on_game_start() {}
  virtual void on_room_start() {}
  virtual void on_game_end() {}
  virtual void on_destroy() {}  ///< Only on `destroy`.
  virtual void on_cleanup() {}  ///< After `on_destroy`, and when its room or the game ends.

  // A frame, in order.
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*alarm*/) {}
  virtual void on_key_press(Key /*key*/) {}
  virtual void on_tap(Vec2 /*room_position*/) {}
  virtual void on_step() {}
  virtual void on_outside_room() {}  ///< In every frame that it lies wholly outside.
  virtual void on_collision(Instance& /*other*/) {}
  virtual void on_end_step() {}
  virtual void on_animation_end() {}
  virtual void on_pre_draw() {}
  virtual void on_draw_begin() {}
  virtual void on_draw() { draw_self(); }
  virtual void on_post_draw() {}  ///< Onto the window, in its pixels.
  virtual void on_draw_gui() {}
  virtual void on_draw_gui_end() {}

  virtual const ClassInfo& class_info() const = 0;
  /// Counts up in order of creation.
  std::uint64_t id() const { return id_; }
  bool exists() const { return exists_; }
  /// It is gone at once for everyone else, but its memory lasts until the frame ends.
  void destroy();

  template <class T>
  bool is() const {
    return class_info().is_a(T::info);
  }
  /// Null when it is no `T`.
  template <class T>
  T* as() {
    return is<T>() ? static_cast<T*>(this) : nullptr;
  }
  /// Empty when its class lists no such field.
  NumberRef field(std::string_view name);
  static std::span<const FieldInfo> common_fields();

  /// `on_alarm` runs that many frames after this one; 0 or less stops the alarm.
  void set_alarm(int alarm, int frames);
  void stop_alarm(int alarm) { set_alarm(alarm, 0); }
  bool is_alarm_set(int alarm) const { return alarm_due_.at(alarm) != never; }

  Vec2 position() const { return {x, y}; }
  void move_to(Vec2 position) {
    x = position.x;
    y = position.y;
  }
  void move_by(Vec2 offset) { move_to(position() + offset); }
  void set_image_scale(double scale) { image_scale_x = image_scale_y = scale; }
  /// As scaled: negative while mirrored.
  double image_width() const { return image ? image->width * image_scale_x : 0; }
  double image_height() const { return image ? image->height * image_scale_y : 0; }
  Pose pose() const {
    return {x, y, image_scale_x, image_scale_y, image_angle, image_tint, image_alpha};
  }
  void draw_self() const { draw::sprite(image, image_frame, pose()); }

 private:
  friend class Population;
  friend class Scene;
  template <class>
  friend class Ref;

  static constexpr std::int64_t never = INT64_MAX;

  void set_exists(bool exists);
  void fire_alarms(std::int64_t frame);
  void postpone_alarms(std::int64_t frames);
  void apply_motion();
  void animate();

  bool exists_ = false;
  std::uint64_t id_ = 0;
  std::int64_t next_alarm_due_ = never;  ///< No alarm is due before this frame.
  std::array<std::int64_t, alarm_count> alarm_due_;
  /// Shared with every handle: points here while this instance exists, and is null otherwise.
  std::shared_ptr<Instance*> anchor_;
};
