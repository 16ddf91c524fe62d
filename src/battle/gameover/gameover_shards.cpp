/*
 * Gives the two kinds of heart fragment their look and motion. Cracks throw splinters in random
 * directions, and the burst places six pieces at the centre that drift apart, fade and vanish
 * together.
 */
#include "battle/gameover/gameover_shards.h"

#include "assets/sprites.h"
#include "core/screen/game_area.h"
#include "core/tween/tween.h"
#include "platform/base/random.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(gameover_shard);
DEFINE_CLASS(gameover_animshard);

namespace {

constexpr int flight_frames = 60;
/// How far each frame's piece flies.
constexpr Vec2 flights[] = {{-50, -40}, {-70, 10}, {-45, 50}, {50, -40}, {75, -10}, {45, 50}};

}  // namespace

void gameover_shard::on_create() {
  image = spr_gameover_shard;
  image_speed = 0.25;
  depth = gameover_depth - 1;
  direction = rng().real(0, 360);
  speed = 3.5;
  gravity = 0.1;
}

void gameover_animshard::on_create() {
  image = spr_gameover_animshard;
  image_speed = 0;
  depth = gameover_depth;
  set_image_scale(swollen_heart_scale);
  Anim_Create(*this, &Instance::image_alpha, {.curve = sine_in, .to = 0, .frames = flight_frames});
  // Same length as the fade and the flight, so a piece goes just as both end.
  set_alarm(vanish, flight_frames);
}

void scatter_heart_pieces() {
  int frame = 0;
  for (const auto [across, down] : flights) {
    auto& piece = create<gameover_animshard>(game_center.x, game_center.y);
    // The table index is also the frame: frame 0 flies 50 left and 40 up.
    piece.image_frame = frame++;
    Anim_Create(piece, &Instance::x,
                {.curve = cubic_out, .change = across, .frames = flight_frames});
    Anim_Create(piece, &Instance::y, {.curve = cubic_out, .change = down, .frames = flight_frames});
  }
}
