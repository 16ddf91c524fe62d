// What the shop's screen says in each state, and where.
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "frontend/shop/shop.h"
#include "platform/scene/instances.h"

using namespace shop_layout;

namespace {

// The keeper's remarks; lists and the status line; a ware's description; the buy question.
const std::string _pre =
    "{color `white`}{scale 1}{voice 0}{speed 2}{space_y 4}{shadow true}{depth -200}";
const std::string _pre_inst =
    "{color `white`}{font 1}{scale 1}{space_y 4}{shadow true}{instant true}{depth -200}";
const std::string _pre_inst_2 =
    "{color `white`}{scale 1}{space_y 2}{shadow true}{instant true}{depth 98}";
const std::string _pre_inst_3 =
    "{color `white`}{scale 1}{space_y 1}{shadow true}{instant true}{depth -200}";

// What does not fit its place at full width is typed at three quarters of it.
constexpr std::string_view narrower = "{scale_x 0.75}";
constexpr std::string_view full_width = "{scale_x 1}";

// One row of a list, whether a ware to buy or an item to sell.
struct Offer {
  int price;
  std::string name;
};

/// With its price right-aligned under those of the other offers.
std::string offer_line(const Offer& offer, const std::vector<Offer>& offers) {
  // The longest price sets the width for all: beside a price of 120, a price of 5 is padded to
  // three places, so that the G's line up.
  std::size_t digits = 0;
  for (const Offer& other : offers) digits = std::max(digits, std::to_string(other.price).size());
  return fmt::format("{:>{}}G - {}", offer.price, digits, offer.name);
}

/// The full name of a ribbon would run out of the box in the right-hand column, so a name too long
/// for that column is typed narrower, in either column.
std::string sale_line(const Offer& offer, const std::vector<Offer>& offers) {
  // The space between the start of the right column and the inside of the box's edge.
  constexpr double room = border_x2 - border_width - sale_right_column_x;
  const std::string line = offer_line(offer, offers);
  if (plain_width(FontGroup::menu, line) <= room) return line;
  // The line ends with the name, so cutting off the name's length leaves the price part at full
  // width and still aligned. Full width is restored at the end because the following rows share
  // the same typer.
  return fmt::format("{}{}{}{}", line.substr(0, line.size() - offer.name.size()), narrower,
                     offer.name, full_width);
}

/// Five digits of gold would run into the bag's count, so an amount that leaves no blank before it
/// is typed narrower.
std::string gold_beside_bag() {
  const std::string gold = std::to_string(Player_GetGold());
  // The blank is only measured, not typed: it is the gap that must remain before the bag's count.
  if (plain_width(FontGroup::menu, gold + "G ") <= status_bag_x - status_gold_x) return gold + "G";
  return fmt::format("{}{}{}G", narrower, gold, full_width);
}

std::string sale_column(int column) {
  std::vector<Offer> bag;
  // The whole bag is gathered, not just this column, so that both columns pad their prices to the
  // same width.
  for (int slot = 0; slot < Item_GetNumber(); ++slot) {
    bag.push_back({Item_GetSellGold(Item_Get(slot)), Item_GetName(Item_Get(slot))});
  }
  std::string lines;
  // Column 0 takes slots 0, 2, 4 and so on, column 1 the odd ones. Empty slots still add a line
  // break, which keeps Exit on the same line however full the bag is.
  for (int slot = column; slot < inventory_size; slot += 2) {
    lines += (slot < std::ssize(bag) ? sale_line(bag[slot], bag) : "") + "&";
  }
  return lines;
}

std::string topic_list() {
  std::string lines;
  // A missing topic leaves a blank line, so the later topics keep their places. Each title sets
  // its own colour, hence the return to white before Exit.
  for (int topic = 0; topic < topic_count; ++topic) lines += Shop_GetDialogTitle(topic) + "&";
  return lines + "{color `white`}Exit";
}

}  // namespace

void shop::refresh_texts(ShopTexts marked) {
  // Stored first because clear_typers and create_typers both read it. It also stays in force for
  // later calls to Shop_ClearTyper and Shop_CreateTyper.
  _marked = marked;
  clear_typers();
  create_typers();
  if (marked.left) _typer_left->text = left_text();
  if (marked.right) _typer_right->text = right_text();
  if (marked.state) write_status();
  if (marked.info && _item[_described_ware]) {
    _typer_info->text = _pre_inst_2 + _item[_described_ware]->_shop_description;
  }
}

// Touches only the marked texts, so a partial refresh leaves the others on the screen as they are.
void shop::clear_typers() {
  if (_marked.left) _typer_left.destroy();
  if (_marked.right) _typer_right.destroy();
  if (_marked.info) _typer_info.destroy();
  if (_marked.state) {
    _typer_state_0.destroy();
    _typer_state_1.destroy();
  }
}

void shop::create_typers() {
  constexpr double top = border_y1 + height_text;
  constexpr double status_y = state_info_y + height_text;
  const bool sells = _state == ShopState::sell;
  const bool asks_to_sell = sells && is_asking();
  if (_marked.left) {
    // Only the menu has a remark on the left; the lists of the other states are set in by
    // width_heart instead.
    const double indent = _state == ShopState::menu ? width_text : width_heart;
    _typer_left = asks_to_sell ? create<text_typer>(95, 141) : create<text_typer>(indent, top);
  }
  if (_marked.right && !asks_to_sell) {
    const bool holds_remark = _state == ShopState::buy || _state == ShopState::talk;
    _typer_right = create<text_typer>(sells ? sale_right_column_x : holds_remark ? 228 : 234, top);
  }
  if (_marked.state) {
    // Selling shows the gold alone, at the divide. The second typer, for the bag's count, is
    // therefore left out, and write_status does not write to it in that state.
    _typer_state_0 = create<text_typer>(sells ? menu_divide_x : status_gold_x, status_y);
    if (!sells) _typer_state_1 = create<text_typer>(status_bag_x, status_y);
  }
  // The Exit line has index ware_count and no description. Depth 98 puts the text just in front of
  // the panel, which shop_ui_deeperpart draws at 99, and both take their height from
  // buy_info_inst_y.
  if (_marked.info && _state == ShopState::buy && _index < ware_count) {
    _typer_info = create<text_typer>(224, buy_info_inst_y + height_text, 98);
  }
}

std::string shop::left_text() const {
  // The keeper's remarks begin with _pre, which types them out with a voice, while the lists use
  // _pre_inst and appear at once.
  if (_state == ShopState::menu) return _pre + _host->menu_text;
  if (_state == ShopState::buy) return _pre_inst + ware_list();
  if (_state == ShopState::talk) return _pre_inst + topic_list();
  if (!is_selling()) return "";
  if (!is_asking()) return _pre_inst + sale_column(0) + "Exit";
  // The question replaces the left column, and right_text is empty meanwhile. The price comes from
  // the selection, so _pre_index must still point at the item.
  return _pre_inst +
         fmt::format("Sell it for {}G?&&  Yes      No", Item_GetSellGold(Item_Get(_pre_index)));
}

std::string shop::right_text() const {
  if (_state == ShopState::menu) return _pre_inst + "  Buy&  Sell&  Talk&  Exit";
  if (_state == ShopState::buy) return beside_ware_list();
  if (_state == ShopState::talk) return _pre + _host->dialog_before_text;
  return is_selling() && !is_asking() ? _pre_inst + sale_column(1) : "";
}

std::string shop::ware_list() const {
  std::vector<Offer> wares;
  for (const Ref<item>& ware : _item) wares.push_back({ware->_price_buy, ware->_name});
  std::string lines;
  for (int line = 0; line < ware_count; ++line)
    lines += (_item[line] ? offer_line(wares[line], wares) : "") + "&";
  return lines + "Exit";
}

std::string shop::beside_ware_list() const {
  // The right side follows the course of a purchase: the question takes the place of the keeper's
  // remark, and each outcome has a remark of its own.
  switch (_choice_state) {
    case ShopChoice::question:
      return _pre_inst_3 +
             fmt::format("Buy it for&{}G?& Yes& No", _item.at(_pre_index)->_price_buy);
    case ShopChoice::thanks: return _pre + _host->buy_after_text;
    case ShopChoice::too_little_gold: return _pre + _host->buy_false_text_0;
    case ShopChoice::bag_full: return _pre + _host->buy_false_text_1;
    default: return _pre + _host->buy_before_text;
  }
}

void shop::write_status() const {
  if (is_selling()) {
    // Doubled braces are fmt's escape for single ones, so the typer receives a plain colour
    // command.
    _typer_state_0->text = _pre_inst + fmt::format("{{color `yellow`}}({}G)", Player_GetGold());
  } else if (_state == ShopState::menu || _state == ShopState::buy) {
    _typer_state_0->text = _pre_inst + gold_beside_bag();
    _typer_state_1->text = _pre_inst + fmt::format("{}/{}", Item_GetNumber(), inventory_size);
  }
}
