/*
 * Times whole engine frames with many moving sprites, then tween steps with many live tweens, and
 * prints a line for each load. Each load gets its own silent engine with seed 1, so instances left
 * from one load do not weigh on the next.
 */
#include <fmt/core.h>

#include "assets/catalog.h"
#include "assets/sprites.h"
#include "benchmark/scenarios.h"
#include "core/tween/tween.h"
#include "platform/host/engine.h"
#include "platform/platform.h"

namespace {

class benchmark_sprite : public Instance {
  INSTANCE_CLASS(benchmark_sprite, Instance);

  void on_create() override {
    image = spr_bone;
    move_to({rng().real(0, 640), rng().real(0, 480)});
    direction = rng().real(0, 360);
    speed = 2;
  }
  void on_step() override { image_angle += 3; }
  // Bringing sprites back keeps the load steady however many frames are run.
  void on_outside_room() override { move_to(start_position); }
};
DEFINE_CLASS(benchmark_sprite);

Engine empty_room(Video video) {
  return Engine({.assets = asset_catalog(), .rooms = {{Room{"room_empty"}}}},
                {.video = video, .audio = AudioOutput::silent, .seed = 1});
}

}  // namespace

void measure_sprites() {
  for (const Video video : {Video::none, Video::offscreen}) {
    for (const int sprites : {3000, 10000, 30000}) {
      Engine engine = empty_room(video);
      for (int made = 0; made < sprites; ++made) create<benchmark_sprite>();
      const auto frame = [&] {
        engine.run_frame();
        graphics().finish();
      };
      // The result of these ten frames is dropped, which keeps the costs of the first frames out
      // of the mean taken next.
      mean_ms(10, frame);
      const double cost = mean_ms(200, frame);
      fmt::print("{:6} sprites, {}: {:.3f} ms a frame, {} draw calls\n", sprites,
                 video == Video::none ? "no video" : "drawn", cost, graphics().draw_calls());
    }
  }
}

void measure_tweens() {
  constexpr Curve curves[] = {linear, sine_in_out, quad_in, cubic_out, quint_out};
  for (const int tweens : {5000, 50000}) {
    const Engine engine = empty_room(Video::none);
    for (int made = 0; made < tweens; ++made) {
      // The tweens share the five curves evenly. Their 1000 frames outlast the 500 steps timed
      // below, so the load does not shrink during the measurement.
      Anim_Create(create<benchmark_sprite>(), &Instance::x,
                  {.curve = curves[made % std::size(curves)], .change = 100, .frames = 1000});
    }
    const double step = mean_ms(500, Anim_Step);
    auto& subject = create<benchmark_sprite>();
    // Each call destroys the tween it made, so all 10000 calls search among equally many.
    const double lookup = mean_ms(10000, [&] {
      Anim_Create(subject, &Instance::y, {.change = 1, .frames = 10});
      Anim_IsExists(subject, &Instance::y);
      Anim_Destroy(subject);
    });
    // A mean of 0.002 ms is printed as 2.00 us.
    fmt::print("{:6} tweens: {:.3f} ms a step; {:.2f} us to make, find and destroy one more\n",
               tweens, step, lookup * 1000);
  }
}
