/*
 * Small helpers for the colour and size of the screens' words.
 */
#include "frontend/screens/screen_text.h"

#include "assets/fonts.h"

void recolor(const Ref<text_typer>& typer, Color color) {
  // Reaches just the glyphs that exist at the time of the call; text set or typed afterwards keeps
  // its own colour.
  for (const auto& glyph : typer->_list_inst) glyph->color_text = all_corners(color);
}

void draw_entry(std::string_view label, Vec2 at, Color color) {
  draw::text(font_menu, label, at, {.colors = all_corners(color), .scale_x = 2, .scale_y = 2});
}

void draw_game_title(double y, double alpha) {
  draw::text(font_determination_mono, "-Vellhaven-", {320, y},
             {.colors = all_corners(Color::yellow),
              .alpha = alpha,
              .scale_x = 2,
              .scale_y = 2,
              .align_x = Align::center});
}
