/*
 * Draws one glyph, a letter or a sprite frame, with its shadow, outline, shaking and rainbow.
 * Pre-draw updates offsets and hues, then the normal or the GUI draw event paints, as gui chooses.
 * Painting runs from draw_glyph, which picks the coloured copies, through draw_layers, which
 * stacks shadow, outline and text, to draw_letter, which tints the corners. While the ITEM list is
 * open, the step event also fades the glyph by its y.
 */
#include "text/text_single.h"

#include <algorithm>
#include <cmath>

#include "core/tween/tween.h"
#include "platform/base/random.h"
#include "platform/graphics/draw_state.h"
#include "text/color_names.h"
#include "text/text_hooks.h"

DEFINE_CLASS(text_single, sprite_image, scale_x, scale_y, angle, shadow, outline, shadow_x,
             shadow_y, alpha, alpha_text, alpha_shadow, alpha_outline, effect, rainbow, color, gui,
             surface_target, _offset_x, _offset_y, _offset_xx, _offset_yy, _offset_xxx, _offset_yyy,
             _effect_shook);

namespace {

constexpr double item_list_depth = -500;
/// From the arena's top edge to the first and the last y at which a row of the ITEM list shows.
constexpr double item_window_top = -1;
constexpr double item_window_bottom = 95;

/// An outline is one copy of the letter for each pixel, so a huge scale must not widen it further.
constexpr double widest_outline = 16;

void scatter(double& offset_x, double& offset_y, double reach) {
  offset_x = rng().real(-reach, reach);
  offset_y = rng().real(-reach, reach);
}

// Rounds down, so a scale of 2.7 gives 2 pixels, 40 gives 16, and anything below 1 gives no
// outline.
int outline_pixels(double scale) {
  return round_to_int(std::floor(std::min(scale, widest_outline)));
}

}  // namespace

void text_single::on_create() {
  if (depth != item_list_depth) return;
  const auto top = text_hooks().item_list_top();
  // A row that starts below the window must not flash before on_step can fade it. With the top
  // edge at 250, y 345 stays visible and 346 starts at alpha 0.
  if (top && std::round(y) > *top + item_window_bottom) alpha = 0;
}

void text_single::on_step() {
  const auto top = text_hooks().item_list_top();
  if (!top) return;
  const double row = std::round(y);
  const bool in_window = row >= *top + item_window_top && row <= *top + item_window_bottom;
  // The newest tween wins, so each frame closes a fifth of the gap.
  Anim_Create(*this, &text_single::alpha, {.to = in_window ? 1 : 0, .frames = 5});
}

void text_single::on_pre_draw() {
  shake();
  if (rainbow) cycle_hues();
}

void text_single::on_draw() {
  if (!gui) draw_glyph();
}

void text_single::on_draw_gui() {
  if (gui) draw_glyph();
}

// The flag flips on each call and a scatter needs it set, so offsets change on every second frame
// and hold in between.
void text_single::shake() {
  switch (effect) {
    case TextEffect::none: _offset_x = _offset_y = 0; return;
    case TextEffect::jitter:
      if (_effect_shook) scatter(_offset_x, _offset_y, 1);
      break;
    case TextEffect::color_split:
      if (!_effect_shook) break;
      scatter(_offset_x, _offset_y, 2);
      scatter(_offset_xx, _offset_yy, 2);
      scatter(_offset_xxx, _offset_yyy, 2);
      break;
    // Leaves before the flip, so the offsets keep their last values.
    default: return;
  }
  _effect_shook = !_effect_shook;
}

void text_single::cycle_hues() {
  color += 1;
  // Two corners take their hue from the left and right edges, two from the top and bottom, so
  // neighbouring glyphs differ. At x 100, with color just raised to 6, the first corner gets hue
  // 106.
  const double hues[] = {x, x + text_width(font, text), y, y + text_height(font, text)};
  for (std::size_t corner = 0; corner < color_text.size(); ++corner) {
    color_text[corner] = hsv(hues[corner] + color, 255, 255);
    color_shadow[corner] = hsv(hues[corner] + color, 128, 128);
  }
}

void text_single::draw_glyph() const {
  // Has to be a named local: it lives until the method returns and so covers each draw below.
  const draw::Into target(surface_target);
  if (effect != TextEffect::color_split) {
    draw_layers(position() + Vec2{_offset_x, _offset_y}, Color::white);
    return;
  }
  // Where the three copies overlap, they add up to the full colour.
  const draw::Blending adding(Blend::additive);
  draw_layers(position() + Vec2{_offset_xxx, _offset_yyy}, Color::green);
  draw_layers(position() + Vec2{_offset_xx, _offset_yy}, Color::blue);
  draw_layers(position() + Vec2{_offset_x, _offset_y}, Color::red);
}

void text_single::draw_layers(Vec2 at, Color filter) const {
  if (font && !text.empty()) {
    if (shadow) {
      draw_letter(at + Vec2{shadow_x * scale_x, shadow_y * scale_y}, color_shadow, filter,
                  alpha_shadow);
    }
    if (outline) draw_outline(at, filter);
    draw_letter(at, color_text, filter, alpha_text);
  }
  if (sprite) {
    // A sprite takes a single tint, that of the first corner, and gets neither shadow nor outline.
    draw::sprite(sprite, sprite_image,
                 {at.x, at.y, scale_x, scale_y, angle, Blend_Color(color_text[0], filter),
                  alpha_text * alpha});
  }
}

void text_single::draw_outline(Vec2 at, Color filter) const {
  const auto spread = [&](Vec2 step, double scale) {
    // Copies go out along both axes one pixel at a time, so a scale of 2 each way draws 8 of them,
    // in a plus shape.
    for (int pixel = 1; pixel <= outline_pixels(scale); ++pixel) {
      draw_letter(at + step * pixel, color_outline, filter, alpha_outline);
      draw_letter(at - step * pixel, color_outline, filter, alpha_outline);
    }
  };
  spread({1, 0}, scale_x);
  spread({0, 1}, scale_y);
}

void text_single::draw_letter(Vec2 at, CornerColors colors, Color filter, double opacity) const {
  // The corners came in by value, so tinting them leaves the glyph's own colours alone for the
  // next copy.
  for (Color& corner : colors) corner = Blend_Color(corner, filter);
  draw::text(font, text, at,
             {.colors = colors,
              .alpha = opacity * alpha,
              .scale_x = scale_x,
              .scale_y = scale_y,
              .angle = angle});
}
