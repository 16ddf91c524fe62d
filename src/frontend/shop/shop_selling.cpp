// The sell screen: the bag in two columns, filled row by row, and Exit below the left one.
#include "assets/sounds.h"
#include "core/input/actions.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "frontend/shop/shop.h"
#include "frontend/windows/cursor.h"
#include "platform/audio/audio.h"

namespace {

// One past the last possible slot, so holds_item is false for it even with a full bag.
constexpr int sale_exit = inventory_size;

constexpr int row_of(int entry) { return entry / 2; }
constexpr int column_of(int entry) { return entry % 2; }
bool holds_item(int entry) { return entry < Item_GetNumber(); }

int entry_above(int entry) {
  // From Exit the cursor goes to the left entry of the last row: with 5 items or with 6, that is
  // entry 4.
  if (entry == sale_exit) return 2 * row_of(Item_GetNumber() - 1);
  return row_of(entry) > 0 ? entry - 2 : entry;
}

int entry_below(int entry) {
  // With 5 items, entry 2 leads to 4 and entry 4 to Exit, but entry 3 stays put, as there is no
  // item 5 and Exit lies under the left column.
  if (holds_item(entry + 2)) return entry + 2;
  return column_of(entry) == 0 ? sale_exit : entry;
}

int entry_beside(int entry) {
  const int other = column_of(entry) == 0 ? entry + 1 : entry - 1;
  return holds_item(other) ? other : entry;
}

bool is_sideways_pressed() {
  return Input_IsPressed(InputAction::left) || Input_IsPressed(InputAction::right);
}

}  // namespace

void shop::step_sell() {
  if (!_host->sold_available) {
    if (speak(_host->sold_false_text)) open_menu(sell_entry);
    return;
  }
  if (is_asking()) return answer_sell_question();

  // With an empty bag, going up from Exit would give entry 0, which holds nothing.
  if (Item_GetNumber() > 0) steer_sale_list();
  const bool confirms = Input_IsPressed(InputAction::confirm);
  if (confirms && holds_item(_pre_index)) {
    Anim_Destroy(*this);
    _choice_state = ShopChoice::question;
    Shop_RefreshTyper();
  } else if (confirms || Input_IsPressed(InputAction::cancel)) {
    open_menu(sell_entry);
  }
}

void shop::steer_sale_list() {
  if (Input_IsPressed(InputAction::up) || Input_IsPressed(InputAction::down)) {
    _pre_index =
        Input_IsPressed(InputAction::up) ? entry_above(_pre_index) : entry_below(_pre_index);
    glide(*this, _indexy, row_of(_pre_index));
  }
  if (is_sideways_pressed()) {
    _pre_index = entry_beside(_pre_index);
    glide(*this, _index, column_of(_pre_index));
  }
}

void shop::answer_sell_question() {
  if (is_sideways_pressed()) _pre_index_sell = _pre_index_sell == yes ? no : yes;
  glide(*this, _index_sell, _pre_index_sell);
  const bool confirms = Input_IsPressed(InputAction::confirm);
  if (!confirms && !Input_IsPressed(InputAction::cancel)) return;

  Anim_Destroy(*this);
  // Read before the removal, after which this slot may hold another item or none.
  const int price = Item_GetSellGold(Item_Get(_pre_index));
  // The order of the tests matters: the item is removed only on a confirmed yes, and gold is paid
  // only if the removal succeeds.
  if (confirms && _pre_index_sell == yes && Item_Remove(_pre_index)) {
    Player_SetGold(round_to_int(static_cast<double>(Player_GetGold()) + price));
    audio().play(snd_buyitem);
  }
  if (confirms) _index_sell = _pre_index_sell = yes;
  place_sale_cursor();
  _choice_state = ShopChoice::list;
  Shop_RefreshTyper();
}

void shop::place_sale_cursor() {
  // Selling the last of 5 items leaves 4, so the cursor falls back to entry 3, in row 1 of the
  // right column. The position is set outright, which is why the tweens were destroyed first.
  if (!holds_item(_pre_index)) _pre_index = Item_GetNumber() > 0 ? Item_GetNumber() - 1 : sale_exit;
  _index = column_of(_pre_index);
  _indexy = row_of(_pre_index);
}
