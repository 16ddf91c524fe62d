// The ITEM list is one tall text that slides behind a window of three lines.
#pragma once

#include <optional>

class battle;

inline constexpr int item_lines_in_view = 3;

void open_item_list(battle& controller);
/// Types the list anew, from the window's first line on.
void type_item_list(battle& controller);
/// Chooses an inventory slot, and moves the window just far enough to show it.
void point_at_item(battle& controller, int slot);
/// Slides the text toward the window; once a frame.
void scroll_item_list(battle& controller);

/// The arena's top edge while the list is open, from which the glyphs know when to fade.
std::optional<double> item_list_top();
