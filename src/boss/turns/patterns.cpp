#include "boss/turns/patterns.h"

#include "core/screen/camera.h"
#include "platform/platform.h"

BulletType blue_or_orange() { return rng().choose({BulletType::blue, BulletType::orange}); }

void slide_in(Instance& instance, const Tween& slide) {
  instance.y -= slide.change;
  Anim_Create(instance, &Instance::y, slide);
}

void turn_view(double from, double to, double frames) {
  Anim_Create(the<camera>(), &camera::angle,
              {.curve = cubic_out, .from = from, .to = to, .frames = frames});
}
