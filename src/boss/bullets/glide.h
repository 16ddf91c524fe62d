#pragma once

#include "core/tween/tween.h"

/// A position and the angle of the image there.
struct Placement {
  double x = 0;
  double y = 0;
  double angle = 0;
};

/// How blasters and flying bones come in: fast at first, then settling.
inline void glide_to(Instance& instance, Placement target, double frames) {
  Anim_Create(instance, &Instance::x, {.curve = cubic_out, .to = target.x, .frames = frames});
  Anim_Create(instance, &Instance::y, {.curve = cubic_out, .to = target.y, .frames = frames});
  Anim_Create(instance, &Instance::image_angle,
              {.curve = cubic_out, .to = target.angle, .frames = frames});
}
