#pragma once

#include "core/screen/camera.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"

/// Tweens both scales of the camera. Below 1 is closer.
inline void zoom_camera(const Tween& scale) {
  Anim_Create(the<camera>(), &camera::scale_x, scale);
  Anim_Create(the<camera>(), &camera::scale_y, scale);
}
