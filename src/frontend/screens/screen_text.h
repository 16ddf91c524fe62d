// What the screens share in showing their words.
#pragma once

#include <string_view>

#include "frontend/typer_group.h"

inline constexpr std::string_view plain_screen_prefix =
    "{gui true}{instant true}{shadow true}{font 0}{scale 2}";

/// Gives every glyph that colour.
void recolor(const Ref<text_typer>& typer, Color color);

constexpr Color entry_color(bool chosen, bool unlocked = true) {
  if (chosen) return Color::yellow;
  return unlocked ? Color::white : Color::grey;
}

/// An entry of a list that its screen draws by itself.
void draw_entry(std::string_view label, Vec2 at, Color color);
/// "-Vellhaven-", centred on the screen.
void draw_game_title(double y, double alpha = 1);
