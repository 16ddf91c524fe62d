/*
 * Holds what a keeper says and sells, with a default for the opening and for topics that lead on
 * to others. The test keeper fills in each kind of content but the greeting, so its shop opens on
 * the menu.
 */
#include "frontend/shop/shop_host.h"

#include <utility>

#include "assets/sprites.h"
#include "frontend/shop/shop_script.h"
#include "items/equipment.h"
#include "items/food.h"
#include "text/color_names.h"

DEFINE_CLASS(shop_host, sold_available);
DEFINE_CLASS(shop_host_test);

void shop_host::on_intro() {
  if (encounter_text.empty()) {
    Shop_GoState(ShopState::menu);
  } else {
    Shop_DialogStart(encounter_text);
  }
}

void shop_host::follow_up(int topic) {
  Ref<shop_dialog>& told = dialog.at(topic);
  // The follow-up takes the slot before the old topic is destroyed. A topic without one stays and
  // can be told again: below, "adrk" gives way to "dj", which then remains.
  if (told && told->next_dialog) std::exchange(told, told->next_dialog).destroy();
}

void shop_host_test::on_create() {
  // Runs the base class's own setup before the fields are filled.
  Parent::on_create();
  menu_text = "* LOL";
  host_sprite = spr_shopkeeper;
  shop_item = {class_of<item_kro>, class_of<item_stick>, class_of<item_kro>, class_of<item_kro>};
  buy_before_text = "Buy&something?";
  buy_after_text = "Oh,&that's&good.";
  buy_false_text_0 = "Lack money.";
  buy_false_text_1 = "Too much&Items.";
  sold_available = true;
  sold_false_text = "* Refuse selling.";
  dialog_before_text = "Dialog.";
  dialog = {Shop_SetDialog("111", rainbow_code, "awa"), Shop_SetDialog("adadaa", Color::red, "sj"),
            Shop_SetDialog("adad", Color::white, "awa"),
            Shop_SetDialog("adrk", Color::white, "awa", Shop_SetDialog("dj", Color::white, "new"))};
  exit_text = "* ByeBye.";
}
