/*
 * Draws the shared window frame and tells whether the player is low in the view.
 */
#include "frontend/windows/frame.h"

#include "core/screen/camera.h"
#include "frontend/overworld/char_player.h"
#include "platform/graphics/draw.h"
#include "platform/scene/instances.h"

void draw_frame(Rect outer, double thickness) {
  if (outer.width() <= 0) return;
  draw::rectangle(outer, Color::white);
  const Rect inner{outer.left + thickness, outer.top + thickness, outer.right - thickness,
                   outer.bottom - thickness};
  // While a window is narrower than its two edges, it is just a white bar.
  if (inner.width() > 0) draw::rectangle(inner, Color::black);
}

bool is_player_low_in_view() {
  const char_player* player = first<char_player>();
  // Measured from the top of the view; without a player the answer is no.
  return player && player->y - the<camera>().y > 130 + player->image_height();
}
