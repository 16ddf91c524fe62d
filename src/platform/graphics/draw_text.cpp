/*
 * Draws and measures text by the same two walks, from text to lines and from a line to glyphs, so
 * that a measure agrees with what is drawn. Drawing measures first to find where each line starts,
 * then moves a pen in unscaled units, and one transform places, scales and turns the whole block.
 * Measuring needs the fonts but no painter, so it also works outside the draw phases.
 */
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>

#include "platform/base/number.h"
#include "platform/graphics/backend/graphics_state.h"
#include "platform/graphics/draw.h"

namespace {

// In UTF-8 the bytes after the first of a letter have the form 10xxxxxx.
bool continues_a_letter(char byte) { return (byte & 0xC0) == 0x80; }

template <class Visit>
void for_each_line(std::string_view text, Visit visit) {
  // The `<=` lets an empty last line count: "a\n" has two lines, which is also what `text_height`
  // counts. Empty text is visited once, as one empty line.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    visit(text.substr(start, end - start));
    start = end + 1;
  }
}

template <class Visit>
void for_each_glyph(Font font, std::string_view line, Visit visit) {
  Fonts& fonts = graphics().state().fonts;
  while (!line.empty()) {
    // Everything before `broken` is valid, which the unchecked decoding below relies on.
    const auto broken = utf8::find_invalid(line.begin(), line.end());
    for (auto next = line.begin(); next != broken;) {
      const char32_t letter = utf8::unchecked::next(next);
      // Dropped so that "\r\n" breaks a line just as "\n" does.
      if (letter != '\r') visit(fonts.glyph(font, letter));
    }
    if (broken == line.end()) return;
    visit(fonts.glyph(font, replacement_character));
    // Skips the bad byte and the continuation bytes behind it, so a letter cut short shows one
    // replacement rather than one for each byte. Skipping at least one byte also keeps the loop
    // moving.
    line = {std::find_if_not(broken + 1, line.end(), continues_a_letter), line.end()};
  }
}

double line_width(Font font, std::string_view line) {
  double width = 0;
  for_each_glyph(font, line, [&](const Glyph& glyph) { width += glyph.advance; });
  return width;
}

/// Always a whole number, so that centred text stays on the pixel grid.
double start_of(double extent, Align align) {
  if (align == Align::start) return 0;
  // An extent of 7 starts at -3 when centred and at -7 when aligned to the end.
  return align == Align::center ? -std::floor(extent / 2) : -extent;
}

Color mixed(Color from, Color to, double share) {
  const auto channel = [&](int (*of)(Color)) {
    // A letter's picture may reach beyond its box, where the share would leave 0 to 1.
    return round_to_int(std::lerp(of(from), of(to), std::clamp(share, 0.0, 1.0)));
  };
  return rgb(channel(red_of), channel(green_of), channel(blue_of));
}

/// The colours belong to the corners of the letter's whole box, so that a short letter and a tall
/// one are shaded alike. These are the ones at the corners of its picture.
CornerColors colors_of(const Glyph& glyph, Font font, const CornerColors& box) {
  if (box == all_corners(box[0])) return box;
  CornerColors colors;
  std::ranges::transform(corners_of(glyph.box), colors.begin(), [&](Vec2 corner) {
    // A glyph may have no advance, hence the 1. A corner halfway across and a quarter of the way
    // down gets the even mix of the top two colours and of the bottom two, then three parts of the
    // first to one of the second.
    const double across = corner.x / std::max(glyph.advance, 1);
    return mixed(mixed(box[0], box[1], across), mixed(box[2], box[3], across),
                 corner.y / font->line_height);
  });
  return colors;
}

}  // namespace

void draw::text(Font font, std::string_view text, Vec2 at, const TextStyle& style) {
  Painter* painter = active_painter();
  if (!painter || !font) return;
  const Transform place = Transform::placing(at, {style.scale_x, style.scale_y}, style.angle);
  Vec2 pen{0, start_of(text_height(font, text), style.align_y)};
  for_each_line(text, [&](std::string_view line) {
    pen.x = start_of(line_width(font, line), style.align_x);
    for_each_glyph(font, line, [&](const Glyph& glyph) {
      // A glyph without a picture still moves the pen.
      if (glyph.image.page) {
        painter->paint(
            glyph.image.page, place.after({.origin = pen}),
            {glyph.box, glyph.image.uv, colors_of(glyph, font, style.colors), style.alpha});
      }
      pen.x += glyph.advance;
    });
    pen.y += font->line_height;
  });
}

double text_width(Font font, std::string_view text) {
  if (!font) return 0;
  double widest = 0;
  for_each_line(text,
                [&](std::string_view line) { widest = std::max(widest, line_width(font, line)); });
  return widest;
}

double text_height(Font font, std::string_view text) {
  if (!font || text.empty()) return 0;
  return static_cast<double>(1 + std::ranges::count(text, '\n')) * font->line_height;
}
