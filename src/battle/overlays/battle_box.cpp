/*
 * Places text and the soul's cursor in the battle box, measuring both from one corner of the
 * board's frame.
 */
#include "battle/overlays/battle_box.h"

#include "battle/arena/battle_board.h"
#include "battle/controller/battle.h"

namespace {

constexpr double list_indent = 40;
constexpr double column_width = 256;

/// The outer corner of the frame, moved along for the right column.
Vec2 column_corner(BoxColumn column) {
  const battle_board& board = the<battle_board>();
  return {board.x - board.left - frame_width + column_width * static_cast<int>(column),
          board.y - board.up - frame_width};
}

}  // namespace

Ref<text_typer> Battle_SetDialog(std::string_view text, BoxLayout layout) {
  Ref<text_typer>& typer = the<battle>().box_typer(layout.column);
  typer.destroy();
  if (text.empty() || !any<battle>()) return {};

  // The defaults go before the caller's text, so that its own tags come after them.
  std::string markup =
      "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -700}{color `white`}";
  if (layout.list) markup += "{instant true}{color `white`}";
  markup += text;
  const Vec2 origin = box_text_origin(layout);
  typer = TextTyper_Add(origin.x, origin.y, std::move(markup));
  return typer;
}

Vec2 box_text_origin(BoxLayout layout) {
  return column_corner(layout.column) + Vec2{28 + (layout.list ? list_indent : 0), 20};
}

// Row 2 stands at 36 + 64 = 100 below the corner. The cursor's 40 across leaves it left of list
// text, which begins at 28 + 40 = 68.
Vec2 box_cursor_spot(int row, BoxColumn column) {
  return column_corner(column) + Vec2{40, 36 + box_line_height * row};
}
