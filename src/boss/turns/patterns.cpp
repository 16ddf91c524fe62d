#include "boss/turns/patterns.h"

#include "boss/bullets/makers.h"
#include "core/screen/camera.h"
#include "platform/platform.h"

BulletType blue_or_orange() { return rng().choose({BulletType::blue, BulletType::orange}); }

void slide_in(Instance& instance, const Tween& slide) {
  instance.y -= slide.change;
  Anim_Create(instance, &Instance::y, slide);
}

void burst_from_floor(const FloorBurst& burst) {
  for (int i = -6; i <= 6; ++i) {
    auto& bone = Battle_MakeBoneBottom({.x = 320.0 + 11 * i,
                                        .length = burst.length,
                                        .auto_destroy = burst.auto_destroy,
                                        .duration = burst.duration});
    bone.y += burst.length + 20;
    const double frames = burst.rise_frames;
    const double delay = burst.delay + 2 * std::abs(i);
    tween_through(bone, &Instance::y,
                  {{.curve = quad_out, .to = bone.y - burst.rise, .frames = frames, .delay = delay},
                   {.curve = quad_in, .to = bone.y, .frames = 20, .delay = delay + frames}});
  }
}

void turn_view(double from, double to, double frames) {
  Anim_Create(the<camera>(), &camera::angle,
              {.curve = cubic_out, .from = from, .to = to, .frames = frames});
}
