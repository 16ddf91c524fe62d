/*
 * Drives the overworld's dialog, menu, storage box and save windows by tapping keys and running
 * frames, then judges them by their state and by the letters on screen. The fixture enters a room;
 * open() creates a window and gives it 25 frames to settle, while tests about the opening itself
 * create the window directly. shown() joins the letters of all live text typers, so a window left
 * from an earlier round would add its text to the next. Loops that read text therefore end with
 * their window gone.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "assets/sounds.h"
#include "core/flags/flags.h"
#include "core/globals.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "frontend/overworld/char_player.h"
#include "frontend/overworld/fixtures.h"
#include "frontend/windows/ui_box.h"
#include "frontend/windows/ui_dialog.h"
#include "frontend/windows/ui_menu.h"
#include "frontend/windows/ui_save.h"
#include "items/equipment.h"
#include "items/food.h"
#include "platform/storage/files.h"
#include "support/game_test.h"
#include "support/typed_pages.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Windows : public GameTest {
 protected:
  Windows() {
    enter(room_area_0);
    run(2);
  }

  template <class Window>
  Window& open() {
    Window& window = create<Window>();
    run(25);
    return window;
  }
  void taps(std::initializer_list<Key> keys) {
    for (const Key key : keys) tap(key);
  }
  static void fill_bag(ClassRef kind, int count) {
    for (int added = 0; added < count; ++added) Item_Add(kind);
  }
  /// Every letter on the screen, without blanks.
  static std::string shown() {
    std::string letters;
    for (const text_typer& typer : all<text_typer>()) {
      for (const auto& glyph : typer._list_inst) letters += glyph->text;
    }
    return letters;
  }
  static double right_edge_of_text() {
    double edge = 0;
    for (const text_typer& typer : all<text_typer>()) edge = std::max(edge, typer.x + typer.width);
    return edge;
  }
  void finish_typing() {
    run_until([] { return the<ui_dialog>()._inst->_paused; }, 300);
  }
};

TEST_F(Windows, TheDialogShowsItsEntriesInTurnClearOfThePlayer) {
  // 160 is the last y at which the window is not at the top; at 161 it must be, so both sides of
  // the limit are tried.
  for (const auto& [player_y, at_top] : {std::pair{160, false}, std::pair{161, true}}) {
    the<char_player>().y = player_y;
    Dialog_Say("one");
    Dialog_Add("two");
    EXPECT_FALSE(Dialog_Start());
    EXPECT_EQ(the<ui_dialog>()._top, at_top);
    for (const char* entry : {"one", "two"}) {
      finish_typing();
      EXPECT_EQ(shown(), entry);
      EXPECT_FALSE(the<char_player>().may_act());
      tap(Key::z);
    }
    EXPECT_FALSE(any<ui_dialog>());
    EXPECT_TRUE(the<char_player>().may_act());
  }
}

TEST_F(Windows, OnlyTheFirstAnswerOpensTheStorageBox) {
  // Key::right goes first because its round ends without a box; the round with Key::left leaves
  // one open.
  for (const Key answer : {Key::right, Key::left}) {
    Dialog_Add("* Open it?");
    Dialog_Start({.enabled = true, .labels = {"Yes", "No"}});
    the<char_box>().interact = true;
    // The player is locked by hand, so may_act() is true at the end only if the second answer
    // released the lock.
    the<char_player>().moveable = false;
    finish_typing();
    // The answer key is tapped twice to show that the choice stays at its edge and does not wrap
    // to the other answer.
    taps({answer, answer, Key::z});
    run(2);
    EXPECT_EQ(any<ui_box>(), answer == Key::left);
    EXPECT_EQ(the<char_player>().may_act(), answer == Key::right);
  }
}

TEST_F(Windows, TheMenuOffersOnlyWhatThePlayerHas) {
  Phone_Remove(0);
  const auto& menu = open<ui_menu>();
  // The bag is empty here, so confirming the first command must stay in the command list.
  tap(Key::z);
  EXPECT_EQ(menu._menu, ui_menu::State::commands);
  // Two steps down would pass the stat command if a third entry could still be chosen.
  taps({Key::down, Key::down});
  EXPECT_EQ(menu._choice, ui_menu::stat_command);
  EXPECT_THAT(shown(), Not(HasSubstr("CELL")));
}

TEST_F(Windows, OnlyTheVariantCanBeCancelledWhileItSlidesIn) {
  // open() would run 25 frames first and so miss the slide that this test is about.
  create<ui_menu>();
  create<ui_menu_1>();
  tap(Key::x);
  run(30);
  EXPECT_TRUE(any<ui_menu>());
  EXPECT_FALSE(any<ui_menu_1>());
}

TEST_F(Windows, AClassicVariantIsGoneAtOnce) {
  global().classic_ui = true;
  const auto& menu = create<ui_menu_1>();
  run();
  EXPECT_EQ(menu._offset, 0);
  tap(Key::c);
  EXPECT_FALSE(any<ui_menu_1>());
  EXPECT_FALSE(any<text_typer>());
}

TEST_F(Windows, HammeringConfirmUsesOneItemInEitherMenu) {
  for (const ClassRef menu : {class_of<ui_menu>, class_of<ui_menu_1>}) {
    // The second round starts with the seven pies left by the first. One more fits and Item_Add
    // turns the rest away, so both rounds begin with a full bag of eight.
    fill_bag(class_of<item_pie>, inventory_size);
    create(*menu);
    for (int presses = 0; presses < 20; ++presses) tap(Key::z);
    EXPECT_FALSE(any<overworld_menu>());
    EXPECT_EQ(Item_GetNumber(), inventory_size - 1);
  }
}

TEST_F(Windows, TheStatPanelHoldsItsLongestNumbers) {
  const struct {
    int lv, kills, gold;
    const char* ending;
  } cases[] = {{19, 0, 0, "NEXT:222729"},
               {20, 104, 0, "NEXT:N/AKILLS:104"},
               {1, 1, 99999, "NEXT:10KILLS:1"}};
  Item_SetArmor(class_of<item_faded_ribbon>);
  // The rounds go from LV 19 to 20 and back to 1, so the level is reset before each. With no kills
  // the text must end at NEXT, which shows that the KILLS line is left out.
  for (const auto& [lv, kills, gold, ending] : cases) {
    Player_SetLv(1);
    Player_LvUp(lv);
    Player_SetKills(kills);
    Player_SetGold(gold);
    auto& menu = open<ui_menu>();
    taps({Key::down, Key::z});
    EXPECT_THAT(shown(), HasSubstr("GOLD:" + std::to_string(gold)));
    EXPECT_THAT(shown(), testing::EndsWith(ending));
    EXPECT_LE(right_edge_of_text(), 534);
    for (const text_typer& column : all<text_typer>()) {
      // A typer that started on one side of x 360 must still have its x on that side once its text
      // is typed.
      EXPECT_EQ(column.x > 360, column.start_position.x > 360)
          << "The columns run into each other.";
    }
    EXPECT_TRUE(texts_apart(8));
    menu.destroy();
  }
}

TEST_F(Windows, TheBoxCursorStaysOnItsList) {
  const auto& box = open<ui_box>();
  tap(Key::right);
  // Twelve presses are more than the ten places of the box, so the cursor must stop at index 9.
  // Going left from there and down again must end at 7, the last place of the shorter bag.
  for (int presses = 0; presses < 12; ++presses) tap(Key::down);
  EXPECT_EQ(box._choice_item, box_size - 1);
  taps({Key::left, Key::down});
  EXPECT_EQ(box._choice_item, inventory_size - 1);
}

TEST_F(Windows, NeitherAFullSideNorKeysDuringTheCloseLoseOrDoubleAnItem) {
  fill_bag(class_of<item_pie>, inventory_size);
  for (int stored = 1; stored < box_size; ++stored) Box_Add(1, class_of<item_stick>);
  // The slot is set before the window's first frame, which open() would not allow.
  create<ui_box>().box_slot = 1;
  run(25);
  const auto counts = [] { return std::pair{Item_GetNumber(), Box_GetNumber(1)}; };

  // Taking a stick into a full bag must change nothing. Of the two confirms that follow, the first
  // moves a pie and fills the box to ten, and the second must be refused.
  taps({Key::right, Key::z});
  EXPECT_EQ(counts(), std::pair(8, 9));
  taps({Key::left, Key::z, Key::z});
  EXPECT_EQ(counts(), std::pair(7, 10));
  EXPECT_EQ(Box_Get(1, 9), class_of<item_pie>);

  // Confirm is hammered while the window closes. One stick still crosses into the bag's last
  // place, then the full bag stops the rest: 8 and 9 are the same 17 items as before.
  taps({Key::x, Key::right});
  while (any<ui_box>()) tap(Key::z);
  EXPECT_EQ(counts(), std::pair(8, 9));
  EXPECT_EQ(Item_Get(7), class_of<item_stick>);
  EXPECT_FALSE(any<text_typer>());
}

TEST_F(Windows, TheSaveWindowShowsWhatWasWritten) {
  // The summary may come from another build, whose room this one does not know.
  Flag_Set(InfoFlag::room, 12345);
  ASSERT_TRUE(Flag_Save(FlagType::info));
  open<ui_save>();
  EXPECT_EQ(shown(), "EMPTYLV00:00SaveReturn");
  destroy_all<ui_save>();
  run(2);
  std::filesystem::remove(Flag_GetSavePath(FlagType::info));
  open<ui_save>();
  EXPECT_EQ(shown(), "EMPTYLV00:00--SaveReturn");
  Player_SetName("{end}&");
  Flag_Set(StaticFlag::play_seconds, 3725);
  tap(Key::z);
  // The name is shown letter for letter although it looks like markup, and 3725 seconds are 62
  // minutes and 5 seconds.
  EXPECT_EQ(shown(), "{end}&LV162:05FileSaved.");
  EXPECT_LE(right_edge_of_text(), 526);
}

TEST_F(Windows, ASaveThatFailsSaysSoAndLeavesTheEarlierOneWhole) {
  // A save writes two files. Each is blocked in turn, and the other must keep its earlier bytes,
  // so a save takes effect in both or in neither.
  for (const auto& [blocked, other] : {std::pair{FlagType::static_record, FlagType::info},
                                       std::pair{FlagType::info, FlagType::static_record}}) {
    Player_SetLv(1);
    ASSERT_TRUE(Player_Save(0));
    const auto earlier = read_file(Flag_GetSavePath(other));
    // No file can take the place of a folder.
    std::filesystem::remove(Flag_GetSavePath(blocked));
    std::filesystem::create_directory(Flag_GetSavePath(blocked));

    Player_SetLv(7);
    auto& window = open<ui_save>();
    tap(Key::z);
    EXPECT_THAT(shown(), HasSubstr("Savefailed."));
    EXPECT_THAT(shown(), Not(HasSubstr("LV7")));
    EXPECT_FALSE(audio().is_playing(snd_save));
    EXPECT_EQ(read_file(Flag_GetSavePath(other)), earlier);

    window.destroy();
    // Removes the folder, so that the next round's first save can succeed again.
    std::filesystem::remove(Flag_GetSavePath(blocked));
  }
}

}  // namespace
