/*
 * Types the inventory as one text, keeps a window over it and slides the text to match.
 * _menu_choice_item_first is the window's first line, _menu_item_listed_first the slot the text
 * was typed from, and the gap between them sets the height of the text.
 */
#include "battle/controller/item_list.h"

#include <algorithm>

#include "battle/arena/battle_board.h"
#include "battle/controller/battle.h"
#include "battle/widgets/battle_menu_item_scrollbar.h"
#include "core/inventory/inventory.h"
#include "core/tween/tween.h"

void open_item_list(battle& controller) {
  point_at_item(controller, 0);
  type_item_list(controller);
  create<battle_menu_item_scrollbar>();
}

void type_item_list(battle& controller) {
  controller._menu_item_listed_first = controller._menu_choice_item_first;
  // Under the arena, which then clips it.
  std::string list = "{depth -500}" + surface_command(Battle_GetBoardSurface());
  for (int slot = controller._menu_item_listed_first; slot < Item_GetNumber(); ++slot) {
    list += "* " + Item_GetName(Item_Get(slot)) + "&";
  }
  Battle_SetDialog(list, {.list = true});
}

// With the window at 0, choosing slot 3 clamps 0 to the range 1 to 3, so the window moves to 1;
// slot 2 would leave it at 0.
void point_at_item(battle& controller, int slot) {
  controller._menu_choice_item = slot;
  controller._menu_choice_item_first =
      std::clamp(controller._menu_choice_item_first, slot - (item_lines_in_view - 1), slot);
}

void scroll_item_list(battle& controller) {
  // A list that was typed from further down has nothing above its first line to slide in.
  if (controller._menu_choice_item_first < controller._menu_item_listed_first) {
    type_item_list(controller);
  }
  // Read after a possible retyping, which makes the two equal, so the new text belongs at the
  // origin.
  const int lines_above = controller._menu_choice_item_first - controller._menu_item_listed_first;
  const double y = box_text_origin().y - box_line_height * lines_above;
  for (auto& typer : all<text_typer>()) {
    typer._surface_target = Battle_GetBoardSurface();
    if (std::round(typer.y) != y) {
      Anim_Create(typer, &Instance::y, {.curve = cubic_out, .to = y, .frames = 20});
    }
  }
}

std::optional<double> item_list_top() {
  if (Battle_GetMenu() != BattleMenu::item) return std::nullopt;
  return the<battle_board>().inner_area().top;
}
