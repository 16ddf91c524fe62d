/*
 * Blurs a picture in two passes, one for each axis. The first pass goes into a work surface, which
 * the second then reads while it draws to the current target, so a single work surface is enough.
 */
#include "core/screen/blur.h"

#include "assets/shaders.h"
#include "platform/graphics/draw_state.h"

SurfaceId ready(Surface& work, Size size) {
  // A change of size makes a new surface, so use the id answered here, not an earlier one.
  if (surface_size(work) != size) work = Surface(size);
  return work;
}

void BlurPass::draw(SurfaceId picture, const Pose& pose) const {
  const draw::Shading shading(shader);
  shading.set("resolution", resolution);
  shading.set("blur_amount", amount);
  draw::surface(picture, pose);
}

SurfaceId BlurPass::draw_into(Surface& work, SurfaceId picture, Size size) const {
  const draw::Into into(ready(work, size));
  // Overwrites every pixel, so the old content needs no clearing.
  const draw::Blending replacing(Blend::off);
  // Width alone sets the scale, so `size` must keep the picture's proportions.
  const double scale = static_cast<double>(size.width) / surface_size(picture).width;
  draw(picture, {.scale_x = scale, .scale_y = scale});
  return work;
}

void draw_game_blurred(Surface& work, Vec2 resolution, double amount, const Pose& pose) {
  const BlurPass across{shd_gaussian_horizontal, resolution, amount};
  const BlurPass down{shd_gaussian_vertical, resolution, amount};
  down.draw(across.draw_into(work, game_surface()), pose);
}
