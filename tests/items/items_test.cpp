/*
 * Uses, drops and inspects items through the same event calls as the game and checks HP, the bag,
 * the equipment and the queued dialog. The fixture replaces the hook that opens the dialog window
 * with a counter, so texts stay in the queue, where next_page() or the last test takes them out.
 * The bag of a new game is empty, and act() works on the item it has just added at the end.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "items/equipment.h"
#include "items/food.h"
#include "items/phone_mabeth.h"
#include "support/game_test.h"
#include "support/typed_pages.h"
#include "text/dialog_queue.h"
#include "text/text_hooks.h"

namespace {

using testing::HasSubstr;

class Items : public GameTest {
 protected:
  Items() {
    enter_empty_room();
    text_hooks().open_dialog_window = [this](const DialogChoice&) { return ++windows_opened > 0; };
  }

  static void act(ClassRef kind, ItemEvent event) {
    ASSERT_TRUE(Item_Add(kind));
    ASSERT_TRUE(Item_CallEvent(kind, event, Item_GetNumber() - 1));
    // Handling an event must not leave an instance of the item behind.
    EXPECT_FALSE(any<item>());
  }

  static std::string next_page() { return typed_pages(Dialog_Get()).at(0).letters; }

  int windows_opened = 0;
};

TEST_F(Items, FoodHealsWithoutAWordAndAllButKroIsCounted) {
  struct Case {
    ClassRef kind;
    double heal;
    int counted;
  };
  // A normal limit of 20 HP would cut the heals short; from 1 HP the largest one reaches 100.
  Player_SetHpMax(200);
  for (const auto [kind, heal, counted] :
       {Case{class_of<item_beef>, 60, 1}, Case{class_of<item_burger>, 27, 1},
        Case{class_of<item_LH>, 40, 1}, Case{class_of<item_pie>, 99, 1},
        Case{class_of<item_kro>, 99, 0}}) {
    SCOPED_TRACE(kind->name());
    Player_SetHp(1);
    global().use_item = 0;
    act(kind, ItemEvent::use);
    EXPECT_EQ(Player_GetHp(), 1 + heal);
    EXPECT_EQ(global().use_item, counted);
    EXPECT_EQ(Item_GetNumber(), 0);
    EXPECT_EQ(Item_GetSellGold(kind), 50);
  }
  EXPECT_TRUE(Dialog_IsEmpty());
  EXPECT_EQ(windows_opened, 0);
}

TEST_F(Items, TheBandageSpeaksOfTheHpBeforeItHeals) {
  act(class_of<item_bandage>, ItemEvent::use);
  EXPECT_THAT(next_page(), HasSubstr("maxedout"));
  // One HP is missing, so the text must still name the full 10 while HP stops at 20. Judged after
  // the heal, it would say that HP was maxed out.
  Player_SetHp(19);
  act(class_of<item_bandage>, ItemEvent::use);
  EXPECT_THAT(next_page(), HasSubstr("recovered10HP"));
  EXPECT_EQ(Player_GetHp(), 20);
  EXPECT_EQ(Item_GetNumber(), 0);
}

TEST_F(Items, EquipmentSwapsPlacesWithThatOfANewGame) {
  act(class_of<item_faded_ribbon>, ItemEvent::use);
  act(class_of<item_toy_knife>, ItemEvent::use);
  EXPECT_EQ(Item_GetArmor(), class_of<item_faded_ribbon>);
  EXPECT_EQ(Item_GetWeapon(), class_of<item_toy_knife>);
  EXPECT_EQ(Player_GetDefItem(), 3);
  EXPECT_EQ(Player_GetAtkItem(), 3);
  EXPECT_THAT(next_page(), HasSubstr("FadedRibbon"));

  // The two swaps left the old bandage at index 0 and the old stick at 1. Using the stick neither
  // equips it nor uses it up.
  Item_CallEvent(Item_Get(1), ItemEvent::use, 1);
  EXPECT_EQ(Item_Get(0), class_of<item_bandage>);
  EXPECT_EQ(Item_Get(1), class_of<item_stick>);
  EXPECT_EQ(Item_GetNumber(), 2);
}

TEST_F(Items, EveryTextOpensTheDialogWindowAndFitsIt) {
  for (const ClassRef kind : all_classes()) {
    if (!Item_IsValid(kind) || kind == class_of<item> || kind == class_of<item_food>) continue;
    Item_CallEvent(kind, ItemEvent::use);
    const int opened_before = windows_opened;
    Item_CallEvent(kind, ItemEvent::info);
    EXPECT_EQ(windows_opened, opened_before + 1) << kind->name();
  }
  // The longest name, often enough to meet each of the rare lines.
  for (int drop = 0; drop < 100; ++drop) act(class_of<item_faded_ribbon>, ItemEvent::drop);
  EXPECT_EQ(Item_GetNumber(), 0);
  Phone_CallEvent(class_of<phone_mabeth>, PhoneEvent::call);
  EXPECT_FALSE(any<phone>());

  int entries = 0;
  // Dialog_Get takes an entry off the queue, which is what ends this loop. The final count shows
  // that each opened window had exactly one entry.
  for (; !Dialog_IsEmpty(); ++entries) {
    EXPECT_TRUE(pages_fit("{instant true}{scale 2}{space_y 1}" + Dialog_Get(), {536, 126}));
  }
  EXPECT_EQ(entries, windows_opened);
}

}  // namespace
