// The battle box is the arena in its menu shape, with two columns of text.
#pragma once

#include <string_view>

#include "platform/scene/ref.h"

class text_typer;

enum class BoxColumn { left, right };
inline constexpr int box_column_count = 2;

struct BoxLayout {
  bool list = false;  ///< A list appears at once, and leaves room for the soul beside it.
  BoxColumn column = BoxColumn::left;
};

inline constexpr double box_line_height = 32;

/// Replaces a column's text. An empty text only clears the column.
Ref<text_typer> Battle_SetDialog(std::string_view text = {}, BoxLayout layout = {});

/// Where the first line of a column's text begins.
Vec2 box_text_origin(BoxLayout layout = {});
/// Where the soul stands to point at a row of a list.
Vec2 box_cursor_spot(int row, BoxColumn column = BoxColumn::left);
