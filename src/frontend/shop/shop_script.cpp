/*
 * Switches the shop between its states and passes each change to the keeper. Shop_GoState resets
 * the screen, rebuilds the texts for the new state and only then raises the keeper's event, so a
 * handler acts on a screen already set up. The typer functions loop over the shop instances, so
 * with none they do nothing.
 */
#include "frontend/shop/shop_script.h"

#include "frontend/shop/shop.h"
#include "frontend/shop/shop_dialog_typer.h"
#include "platform/scene/instances.h"
#include "text/color_names.h"

namespace {

const shop_dialog* find_topic(int topic) {
  // Null for a number outside the range and for an empty slot alike, so callers need only one
  // test.
  return topic >= 0 && topic < topic_count ? the<shop>()._host->dialog[topic].get() : nullptr;
}

std::string color_name(Color color) {
  if (color == Color::yellow) return "yellow";
  if (color == Color::red) return "red";
  return color == rainbow_code ? "rainbow" : "white";
}

}  // namespace

void Shop_GoState(ShopState state) {
  shop* const screen = first<shop>();
  if (!screen) return;
  // Set before the refresh below, which picks texts and positions by state.
  screen->_state = state;
  screen->_choice_state = ShopChoice::list;
  // Only drawn positions go back to 0; the selection in _pre_index is not touched here.
  screen->_index = screen->_index_buy = screen->_index_sell = 0;
  screen->buy_info_inst_y = shop_layout::border_y1;
  screen->_dialog = false;
  destroy_all<shop_dialog_typer>();
  Shop_RefreshTyper();
  Shop_CallEvent(state);
}

void Shop_CallEvent(ShopState state) {
  shop_host* const keeper = the<shop>()._host.get();
  if (!keeper) return;
  switch (state) {
    case ShopState::intro: return keeper->on_intro();
    case ShopState::menu: return keeper->on_menu();
    case ShopState::buy: return keeper->on_buy();
    case ShopState::sell: return keeper->on_sell();
    case ShopState::talk: return keeper->on_talk();
    case ShopState::farewell: return keeper->on_farewell();
    case ShopState::leaving: return;
  }
}

void Shop_RefreshTyper(ShopTexts marked) {
  for (shop& screen : all<shop>()) screen.refresh_texts(marked);
}

void Shop_CreateTyper() {
  for (shop& screen : all<shop>()) screen.create_typers();
}

void Shop_ClearTyper() {
  for (shop& screen : all<shop>()) screen.clear_typers();
}

void Shop_DialogStart(const std::string& text) {
  using namespace shop_layout;
  create<shop_dialog_typer>(border_x1 + 2 * width_text, 2 * border_y1 + 2 * height_text).text =
      text;
  the<shop>()._dialog = true;
}

void Shop_CallDialog(int topic) {
  if (const shop_dialog* found = find_topic(topic)) found->tell();
}

std::string Shop_GetDialogTitle(int topic) {
  const shop_dialog* found = find_topic(topic);
  return found ? "{color `" + color_name(found->title_blend) + "`}" + found->title : "";
}
