#pragma once

#include "core/screen/game_area.h"
#include "platform/graphics/draw.h"

/// One of the two passes of a blur.
struct BlurPass {
  Shader shader;
  Vec2 resolution;
  double amount = 0;

  void draw(SurfaceId picture, const Pose& pose = {}) const;
  /// Replaces the content of a work surface, and answers it.
  SurfaceId draw_into(Surface& work, SurfaceId picture, Size size = game_size) const;
};

/// A work surface as large as the game area, made when it is first needed.
SurfaceId ready(Surface& work, Size size = game_size);

/// Draws the game surface through both Gaussian passes.
void draw_game_blurred(Surface& work, Vec2 resolution, double amount, const Pose& pose = {});
