/*
 * Plays through the shop's screens with keys and checks buying, selling, the layout of its texts,
 * and keepers that define little. visit() fills the bag first and then starts a numbered shop, so
 * the shop opens on the finished bag. Shop 0 is there from the start, whereas shop 1 has to be
 * registered before it can be entered. Tests then follow the screen's state, the selected entry or
 * the glyphs that the text typers have put up.
 */
#include "frontend/shop/shop.h"

#include <algorithm>

#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "frontend/shop/shop_dialog_typer.h"
#include "frontend/shop/shop_registry.h"
#include "items/equipment.h"
#include "items/food.h"
#include "support/game_test.h"
#include "support/typed_pages.h"
#include "text/text_typer.h"

namespace {

/// Sets nothing but its greeting.
class taciturn_keeper : public shop_host {
  INSTANCE_CLASS(taciturn_keeper, shop_host);
  void on_create() override { encounter_text = "Hm."; }
};
DEFINE_CLASS(taciturn_keeper);

class ShopTest : public GameTest {
 protected:
  shop& visit(int number, int sticks = 0) {
    enter_empty_room();
    for (; sticks > 0; --sticks) Item_Add(class_of<item_stick>);
    EXPECT_TRUE(Shop_Start(number));
    run(2);
    return the<shop>();
  }

  // Gives the line thirty frames to type out before z dismisses it, and two more for the shop to
  // move on.
  void close_line() {
    run(30);
    tap(Key::z);
    run(2);
  }
};

TEST_F(ShopTest, AFullBagIsRefusedWhateverTheGold) {
  const shop& screen = visit(0, inventory_size);
  tap(Key::z);
  // Even with no gold the answer is about the bag, so its room is checked before the price.
  for (const int gold : {0, 500}) {
    Player_SetGold(gold);
    tap(Key::z);
    EXPECT_EQ(screen._choice_state, ShopChoice::bag_full);
    EXPECT_EQ(Player_GetGold(), gold);
  }
}

TEST_F(ShopTest, TheSaleListIsWalkedInTwoColumns) {
  const shop& screen = visit(0, 5);
  tap(Key::down);
  tap(Key::z);
  // Five sticks fill entries 0 to 4, two to a row. Right from 4 and down from 3 would both reach
  // the missing 5 and stay put. Down from 4 goes to 8 below the list, and up returns to 4.
  const std::pair<Key, int> steps[] = {
      {Key::up, 0},   {Key::right, 1}, {Key::down, 3}, {Key::down, 3},  {Key::left, 2},
      {Key::down, 4}, {Key::right, 4}, {Key::down, 8}, {Key::right, 8}, {Key::up, 4}};
  for (const auto& [key, entry] : steps) {
    tap(key);
    EXPECT_EQ(screen._pre_index, entry);
  }
}

TEST_F(ShopTest, TheLongestNamesOfTheSaleListStayInsideTheBoxAndApart) {
  visit(0);
  Item_Add(class_of<item_pie>);
  while (Item_GetNumber() < inventory_size) Item_Add(class_of<item_faded_ribbon>);
  tap(Key::down);
  tap(Key::z);
  // At least one black column short of the frame.
  const double inside_right = shop_layout::border_x2 - shop_layout::border_width;
  double rightmost = 0;
  for (const text_typer& column : all<text_typer>()) {
    for (const auto& glyph : column._list_inst) {
      rightmost = std::max(rightmost, glyph_box(*glyph).right);
    }
  }
  EXPECT_LE(rightmost, inside_right);
  EXPECT_TRUE(texts_apart(4));
}

TEST_F(ShopTest, FiveDigitsOfGoldKeepClearOfTheBagsCount) {
  const shop& screen = visit(0, inventory_size);
  Player_SetGold(99999);
  // The first key opens the goods and the second goes back, so both screens are checked with the
  // same gold.
  for (const Key key : {Key::z, Key::x}) {
    tap(key);
    run(10);  // The description rises out from behind the text box.
    std::string gold;
    for (const text_typer& typer : all<text_typer>()) {
      // The gold is recognised by where its typer starts. Moving it in the layout would leave the
      // string empty and fail the check below.
      if (typer.start_position != Vec2{230, 210}) continue;
      for (const auto& glyph : typer._list_inst) gold += glyph->text;
    }
    EXPECT_EQ(gold, "99999G");
    EXPECT_TRUE(texts_apart(4)) << "in state " << static_cast<int>(screen._state);
  }
}

TEST_F(ShopTest, AKeeperMayLeaveEverythingOut) {
  // Nothing is registered under 1 yet, so starting it must fail.
  EXPECT_FALSE(Shop_Start(1));
  Shop_Set(1, {.host = class_of<taciturn_keeper>});
  const shop& screen = visit(1);
  EXPECT_EQ(screen._state, ShopState::intro);
  close_line();
  // There are no goods, so pressing z on them must leave the bag empty. With nothing to sell, the
  // last z brings up a line instead of a list.
  for (const Key key : {Key::z, Key::z, Key::z, Key::x, Key::down, Key::z}) tap(key);
  EXPECT_EQ(Item_GetNumber(), 0);
  EXPECT_TRUE(any<shop_dialog_typer>()) << "The refusal to buy";
  close_line();
  EXPECT_EQ(screen._state, ShopState::menu);
  for (const Key key : {Key::down, Key::z, Key::z, Key::x, Key::down, Key::z}) tap(key);
  close_line();
  EXPECT_EQ(run_until([] { return scene().room() == room_start; }), 49);
}

TEST_F(ShopTest, MarkupCanRegisterAShopAndGoIn) {
  enter_empty_room();
  // The tags run in order, and the shop has to be registered before it is started. The keeper is
  // given by its class name.
  TextTyper_Add(0, 0, "{script `Shop_Set` 1 `taciturn_keeper` -1}{script `Shop_Start` 1}");
  run(3);
  EXPECT_EQ(scene().room(), room_shop);
  EXPECT_EQ(the<shop>()._host->encounter_text, "Hm.");
}

}  // namespace
