#pragma once

#include "core/screen/game_area.h"
#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"

/// Which point of the view the camera's position is.
enum class CameraMode { top_left, centered };

/// Places, zooms, turns and shakes the view: `the<camera>().angle = 180`. It lives through every
/// room and starts afresh in each. Its position is the view's centre, but in the corridor, and
/// while it follows a target, the view's top-left corner.
class camera : public Instance {
  INSTANCE_CLASS(camera, Instance);

  double width = game_size.width;
  double height = game_size.height;
  double scale_x = 1;  ///< Below 1 zooms in.
  double scale_y = 1;
  double angle = 0;
  Ref<Instance> target;
  CameraMode mode = CameraMode::top_left;
  double bxx = 0;  ///< The top-left corner of the centred view, before shaking.
  double byy = 0;

  // One `Swing` for each axis.
  double shake_x = 0, shake_y = 0;
  int shake_speed_x = 0, shake_speed_y = 0;
  bool shake_random_x = false, shake_random_y = false;
  double shake_decrease_x = -1, shake_decrease_y = -1;
  double _shake_pos_x = 0, _shake_pos_y = 0;
  int _shake_time_x = 0, _shake_time_y = 0;
  bool _shake_positive_x = true, _shake_positive_y = true;

  /// Centred, unzoomed, upright and still, following nothing, with its tweens ended.
  void reset();

  void on_create() override;
  void on_room_start() override { reset(); }
  void on_step() override;

 private:
  void place_view();
};

struct CameraShake {
  double x = 0;  ///< The first swing, in pixels.
  double y = 0;
  int speed_x = 0;  ///< Frames that each swing is held beyond its first.
  int speed_y = 0;
  bool random_x = false;  ///< Random swings in place of alternating ones.
  bool random_y = false;
  double decrease_x = 1;  ///< Pixels lost with each swing.
  double decrease_y = 1;

  /// Random swings on both axes, each held for two frames.
  static constexpr CameraShake rumble(double pixels) { return {pixels, pixels, 1, 1, true, true}; }
};

/// Replaces a shake in progress.
void Camera_Shake(const CameraShake& shake);
