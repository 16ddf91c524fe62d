// The typer's pen: where each glyph goes and what it looks like.
#include <algorithm>

#include "core/rooms.h"
#include "platform/scene/instances.h"
#include "platform/scene/scene.h"
#include "text/markup/markup_reader.h"
#include "text/text_hooks.h"
#include "text/text_typer.h"

namespace {

// Measured on a blank, so every letter of a font counts as equally tall.
double height_of(const GroupFont& font) { return text_height(font.font, " "); }

/// {alpha} counts only in battle, and there not while the ITEM list fades its own rows.
bool typer_sets_alpha() { return scene().room() == room_battle && !text_hooks().item_list_top(); }

}  // namespace

double plain_width(FontGroup group, std::string_view line) {
  using Kind = MarkupPiece::Kind;
  const GroupFonts fonts = fonts_of(group);
  double width = 0;
  // The loop has no increment because read_piece moves offset past each piece. The empty macro
  // table means that macros add no width.
  for (std::size_t offset = 0; offset < line.size();) {
    const MarkupPiece piece = read_piece(line, offset, {});
    if (piece.kind != Kind::letter && piece.kind != Kind::blank) continue;
    // A typer skips blanks unless told otherwise, and so types any blank as a narrow space.
    const std::string_view symbol = piece.kind == Kind::blank ? " " : std::string_view(piece.text);
    const GroupFont& font = fonts.of(symbol);
    width += text_width(font.font, symbol) + font.space_x;
  }
  return width;
}

// Blanks move the pen but make no glyph, and so no voice either. The glyph must come before
// advance_pen, since add_glyph reads the pen.
void text_typer::type_letter(std::string_view letter) {
  const GroupFonts fonts = fonts_of(_font);
  const GroupFont& font = fonts.of(letter);
  if (!is_blank(letter)) {
    // Centres a font of another height on the line: a line of 32 and a font of 24 at scale 2 give
    // (32 - 24) / 2 * 2 = 8 pixels down.
    const double centring = (line_height() - height_of(font)) / 2 * _scale_y;
    text_single& glyph = add_glyph({0, centring});
    glyph.text = letter;
    glyph.font = font.font;
  }
  advance_pen(text_width(font.font, letter), font);
}

void text_typer::type_sprite(Sprite sprite, double frame) {
  const GroupFont font = fonts_of(_font).letter;
  // Sprites are placed by their origin, so adding it puts their top-left corner at the pen. An
  // origin of 8 at scale 2 shifts by 16.
  text_single& glyph = add_glyph({sprite->origin_x * _scale_x, sprite->origin_y * _scale_y});
  glyph.font = font.font;
  glyph.sprite = sprite;
  glyph.sprite_image = frame;
  advance_pen(sprite->width, font);
}

text_single& text_typer::add_glyph(Vec2 from_pen) {
  const Vec2 offset = Vec2{_char_x, _char_y} + from_pen;
  const Vec2 at = position() + rotated(offset, _angle);
  auto& glyph = create<text_single>(at.x, at.y, depth);
  glyph.scale_x = _scale_x;
  glyph.scale_y = _scale_y;
  glyph.angle = _angle;
  glyph.shadow = _shadow;
  glyph.outline = _outline;
  glyph.rainbow = _rainbow;
  glyph.color_text = _color_text;
  glyph.color_shadow = _color_shadow;
  glyph.color_outline = _color_outline;
  glyph.shadow_x = _shadow_x;
  glyph.shadow_y = _shadow_y;
  // Otherwise the glyph keeps the alpha from its own on_create, which hides rows that start below
  // the ITEM list's window.
  if (typer_sets_alpha()) glyph.alpha = _alpha;
  glyph.alpha_text = _alpha_text;
  glyph.alpha_shadow = _alpha_shadow;
  glyph.alpha_outline = _alpha_outline;
  glyph.effect = _effect;
  glyph.gui = _gui;
  glyph.surface_target = _surface_target;

  // The two lists run in parallel: place_glyphs pairs them by index, so they must grow and clear
  // together.
  _list_inst.emplace_back(glyph);
  _list_inst_offset.push_back(offset);
  play_voice();
  return glyph;
}

void text_typer::advance_pen(double letter_width, const GroupFont& font) {
  // The spacings scale with the letter: a width of 8 and a space_x of 1 at scale 2 move the pen by
  // 18.
  _char_x += (letter_width + font.space_x + _space_x) * _scale_x;
  width = std::max(width, _char_x);
}

void text_typer::break_line() {
  _char_x = 0;
  // Uses the font and scale in force at the break, whatever the line was typed in.
  _char_y += (line_height() + fonts_of(_font).space_y + _space_y) * _scale_y;
  height = std::max(height, _char_y);
}

double text_typer::line_height() const { return height_of(fonts_of(_font).letter); }

Vec2 text_typer::spot_before_pen() const {
  // The marker stands one blank to the left of the pen, halfway down the line.
  const double blank_width = text_width(fonts_of(_font).letter.font, " ");
  return {_char_x - blank_width * _scale_x, _char_y + line_height() / 2 * _scale_y};
}

// Leaves width and height alone, as they span all pages.
void text_typer::clear_page() {
  _char_x = 0;
  _char_y = 0;
  for (const auto& glyph : _list_inst) glyph.destroy();
  _list_inst.clear();
  _list_inst_offset.clear();
}

void text_typer::place_glyphs() {
  if (position() == _origin_previous && _angle == _angleprevious) return;
  const Vec2 axis = unit_vector(_angle);
  for (std::size_t index = 0; index < _list_inst.size(); ++index) {
    // Works from the stored unturned offset, not the current place, so repeated turns do not pile
    // up rounding errors.
    _list_inst[index]->move_to(position() + rotated(_list_inst_offset[index], axis));
    _list_inst[index]->angle = _angle;
  }
  // The face moves by the distance travelled, so this has to come before _origin_previous is
  // updated. Turning does not move it.
  if (_face && _face_linked <= 0) _face->move_by(position() - _origin_previous);
  _origin_previous = position();
  _angleprevious = _angle;
}
