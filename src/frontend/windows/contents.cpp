/*
 * Copies a strip of the sheet to the screen and then wipes the sheet, so each frame's texts start
 * on an empty one.
 */
#include "frontend/windows/contents.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/draw.h"
#include "platform/graphics/draw_state.h"

void Contents::show_strip(double left, double right, double shift) const {
  // Whole pixels, or the letters would shimmer as the strip widens.
  const Rect strip{std::ceil(left), 0, std::floor(right), game_size.height};
  // A strip without width is not drawn, but the wipe below still happens.
  if (strip.width() > 0) draw::surface_part(sheet_, strip, {.x = strip.left + shift});
  const draw::Into sheet(sheet_);
  draw::clear(Color::black, 0);
}

Labels::Labels()
    : TyperGroup("{shadow true}{color `white`}{scale 2}{font 1}{instant true}{depth -9999}") {}

text_typer& Labels::add(Vec2 at, const std::string& markup, const Contents& sheet) {
  return TyperGroup::add(at, surface_command(sheet) + markup);
}

void keep_left_of(double edge, text_typer& label) {
  // With an edge of 530, a label 160 wide at 384 moves to 370; one 100 wide stays.
  label.x = std::min(label.x, edge - label.width);
}
