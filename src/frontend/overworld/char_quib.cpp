/*
 * Draws him twice, the second time in black on top, so that lowering `shadow_alpha` uncovers him.
 */
#include "frontend/overworld/char_quib.h"

#include "assets/sprites.h"

DEFINE_CLASS(char_quib, shadow_alpha);

void char_quib::on_create() { image = spr_char_quib; }

void char_quib::on_draw() {
  draw_self();
  draw::sprite(spr_char_quib, 0,
               {x, y, image_scale_x, image_scale_y, 0, Color::black, shadow_alpha});
}
