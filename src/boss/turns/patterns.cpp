/*
 * Building blocks for attacks. Mostly they set up an object and hand its motion to tweens, so a
 * call returns at once and the move plays out over the following frames.
 */
#include "boss/turns/patterns.h"

#include "assets/sounds.h"
#include "core/screen/camera.h"
#include "platform/platform.h"

BulletType blue_or_orange() { return rng().choose({BulletType::blue, BulletType::orange}); }

void slide_in(Instance& instance, const Tween& slide) {
  instance.y -= slide.change;
  Anim_Create(instance, &Instance::y, slide);
}

namespace {

constexpr double burst_sink_frames = 20;

}  // namespace

void burst_from_floor(const FloorBurst& burst) {
  // The bones stand 11 px apart, from x 254 to 386, and each step away from the middle adds 2
  // frames of delay, up to 12 at the ends.
  for (int i = -6; i <= 6; ++i) {
    auto& bone = Battle_MakeBoneBottom({.x = 320.0 + 11 * i,
                                        .length = burst.length,
                                        .auto_destroy = burst.auto_destroy,
                                        .duration = burst.duration});
    // With length 30 and rise 50, a bone starts 50 px below its place, comes up to it, then falls
    // back to 50 below and sinks to 100 below.
    bone.y += burst.length + 20;
    const double delay = burst.delay + 2 * std::abs(i);
    Anim_Create(
        bone, &Instance::y,
        {.curve = quad_out, .change = -burst.rise, .frames = burst.rise_frames, .delay = delay});
    // This one also sets off from the lowered place, so the bone drops out of sight at once.
    Anim_Create(bone, &Instance::y,
                {.curve = quad_in,
                 .change = burst.rise,
                 .frames = burst_sink_frames,
                 .delay = delay + burst.rise_frames});
  }
}

void fade_in(Instance& instance, double frames) {
  instance.image_alpha = 0;
  Anim_Create(instance, &Instance::image_alpha, {.curve = sine_in, .to = 1, .frames = frames});
}

void resize(battle_board_extra_rect& box, const HalfExtents& size, Tween tween) {
  for (const auto side :
       {&HalfExtents::up, &HalfExtents::down, &HalfExtents::left, &HalfExtents::right}) {
    // The tween is a copy, so only its end differs from side to side; curve, frames and delay are
    // shared.
    tween.to = size.*side;
    Anim_Create(box, side, tween);
  }
}

bone_box& warn_of(Rect area) {
  audio().play(snd_exclamation_1);
  auto& strip = create<bone_box>();
  strip.x1 = area.left;
  strip.y1 = area.top;
  strip.x2 = area.right;
  strip.y2 = area.bottom;
  return strip;
}

battle_bullet_bone_fly& fling_bone(Vec2 from, double direction, const Fling& fling) {
  // The same direction at both ends keeps the bone from turning as it glides.
  const Vec2 to = from + unit_vector(direction) * fling.reach;
  return Battle_MakeBoneFly({.from = {from.x, from.y, direction},
                             .to = {to.x, to.y, direction},
                             .release_delay = fling.release_delay});
}

void turn_view(double from, double to, double frames) {
  Anim_Create(the<camera>(), &camera::angle,
              {.curve = cubic_out, .from = from, .to = to, .frames = frames});
}
