/*
 * Layers the scenery by depth, where a lower number lies in front, and lets the camera's `x` drive
 * the dusk and the pillars.
 */
#include "frontend/overworld/scenery.h"

#include "assets/sprites.h"
#include "core/screen/camera.h"
#include "frontend/overworld/char_player.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(ow_backdrop);
DEFINE_CLASS(ow_fader);
DEFINE_CLASS(ow_pillar, a);
DEFINE_CLASS(exclamation, time, _time);

namespace {

constexpr double backdrop_depth = 100;
constexpr double exclamation_depth = -1600;
constexpr double dusk_depth = -2300;  ///< Over every figure and pillar.

}  // namespace

void ow_backdrop::on_create() { depth = backdrop_depth; }

void ow_fader::on_create() {
  image = spr_ow_fader;
  image_alpha = 0;
  depth = dusk_depth;
}

// The dusk is at 0.3 when the camera's `x` is 300 and full at 1000.
void ow_fader::on_step() { image_alpha = the<camera>().x * 0.001; }

void ow_pillar::on_create() {
  image = spr_ow_pillar;
  // The pillar must be created at its place, since later steps overwrite `x`.
  a = x;
}

void ow_pillar::on_step() {
  // When the camera moves 100 to the right, the pillar moves 50 to the left, so it crosses the
  // view by 150.
  x = a - the<camera>().x * 0.5;
  depth = the<char_player>().depth - 30;
}

void exclamation::on_create() {
  image = spr_exclamation;
  image_speed = 0;
  depth = exclamation_depth;
}

void exclamation::on_step() {
  if (++_time >= time) destroy();
}
