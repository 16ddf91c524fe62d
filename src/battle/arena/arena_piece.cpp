/*
 * Stamps the shape of a piece into a surface's alpha channel, which is how the union gets its
 * mask.
 */
#include "battle/arena/arena_piece.h"

#include "platform/graphics/draw_state.h"

DEFINE_CLASS(arena_piece);

void arena_piece::replaceSurfaceAlpha(SurfaceId surface, Vec2 offset, bool clear) const {
  if (!surface_exists(surface)) return;
  const draw::Into target(surface);
  const draw::Writing alpha(Channels::alpha_only);
  // Without blending, the shape's opaque alpha replaces what is there.
  const draw::Blending replacing(Blend::off);
  if (clear) draw::clear(Color::black, 0);
  fill(offset);
}
