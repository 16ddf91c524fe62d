// The buy screen: the keeper's wares, then Exit.
#include <algorithm>

#include "assets/sounds.h"
#include "core/input/actions.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "frontend/shop/shop.h"
#include "frontend/windows/cursor.h"
#include "platform/audio/audio.h"

using namespace shop_layout;

namespace {
// Moving along the list changes nothing but the description, so the other texts are left as they
// are.
constexpr ShopTexts description_only{.left = false, .right = false, .state = false};
}

void shop::step_buy() {
  // Runs before the question takes over the step, so the panel finishes its slide while the player
  // is being asked.
  slide_description();
  if (is_asking()) return answer_buy_question();

  if (steer_round(ware_count + 1)) {
    if (_pre_index < ware_count) _described_ware = _pre_index;
    Shop_RefreshTyper(description_only);
    glide(*this, _index, _pre_index);
  }
  const bool confirms = Input_IsPressed(InputAction::confirm);
  if (confirms && _pre_index < ware_count) {
    choose_ware();
  } else if (confirms || Input_IsPressed(InputAction::cancel)) {
    open_menu(buy_entry);
  }
}

void shop::slide_description() {
  // Goes by the gliding cursor and not the selection, so on the way to Exit, row 4, the panel
  // stays up until the heart arrives. Between 120 and 40, at 8 a step, the slide takes ten steps.
  const bool is_on_ware = _index < ware_count;
  buy_info_inst_y = std::clamp(buy_info_inst_y + (is_on_ware ? -buy_info_vspeed : buy_info_vspeed),
                               buy_info_y, border_y1);
  // Refreshes only when the text and the cursor's place disagree, not on each step.
  if (is_on_ware != static_cast<bool>(_typer_info)) Shop_RefreshTyper(description_only);
  _typer_info->y = buy_info_inst_y + height_text;
}

void shop::choose_ware() {
  const item* ware = _item.at(_pre_index).get();
  // A slot without a valid item can still be selected, but confirm does nothing there.
  if (!ware) return;
  // A full bag is reported ahead of too little gold when both hold. Gold equal to the price is
  // enough.
  if (Item_GetNumber() >= inventory_size) {
    _choice_state = ShopChoice::bag_full;
  } else if (Player_GetGold() < ware->_price_buy) {
    _choice_state = ShopChoice::too_little_gold;
  } else {
    _choice_state = ShopChoice::question;
  }
  Shop_RefreshTyper({.left = false, .state = false, .info = false});
}

void shop::answer_buy_question() {
  if (Input_IsPressed(InputAction::up) || Input_IsPressed(InputAction::down)) {
    // With two answers, up and down both just switch to the other one.
    _pre_index_buy = _pre_index_buy == yes ? no : yes;
    glide(*this, _index_buy, _pre_index_buy);
  }
  const bool confirms = Input_IsPressed(InputAction::confirm);
  if (!confirms && !Input_IsPressed(InputAction::cancel)) return;

  const item& ware = *_item.at(_pre_index);
  // The item is added only on a confirmed yes, and gold is taken only if it went in, so a failed
  // add costs nothing.
  const bool bought = confirms && _pre_index_buy == yes && Item_Add(&ware.class_info());
  if (bought) {
    Player_SetGold(Player_GetGold() - ware._price_buy);
    audio().play(snd_buyitem);
  }
  Anim_Destroy(*this);
  _index = _pre_index;
  // The next question starts on yes again.
  _index_buy = _pre_index_buy = yes;
  _choice_state = bought ? ShopChoice::thanks : ShopChoice::list;
  // The gold and the bag change only with a purchase, so only then is the status written again.
  Shop_RefreshTyper({.left = false, .state = bought, .info = false});
}
