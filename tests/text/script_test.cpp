/*
 * Runs {script} commands through a typer and looks for their effect in the game's own state:
 * flags, health, music, items, camera, dialog and captions. One test checks the moment of the
 * call, one the calls that work, and one those that must change nothing. A call names its function
 * by a string, and the arguments follow it.
 */
#include <gmock/gmock.h>

#include "assets/sounds.h"
#include "core/flags/flags.h"
#include "core/inventory/inventory.h"
#include "core/music/music.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "text/closed_captions.h"
#include "text/dialog_queue.h"
#include "text/text_test.h"

namespace {

using Scripts = TextTest;

const Flag story_switch{FlagType::dynamic, 5};

TEST_F(Scripts, AScriptRunsWhenTheTyperReachesIt) {
  const auto typer = type("a{sleep 5}{script `Flag_Set` 1 5 7}b");
  // Checked before each frame, so a script that ran early, during the sleep, would be caught while
  // only the first letter stands.
  while (letters(typer) == "a") {
    EXPECT_EQ(Flag_Find(story_switch), nullptr);
    run();
  }
  EXPECT_EQ(letters(typer), "ab");
  EXPECT_EQ(Flag_Get(story_switch), 7);
}

TEST_F(Scripts, EachFamilyIsCalledByItsName) {
  Player_SetHp(10);
  type(
      "{script `Flag_Set` 1 5 `seven`}{script `Player_Heal` 5}{script `BGM_Play` 1 `mus_shop`}"
      "{script `Item_Add` `item_stick`}{script `Camera_Shake` 2 3 4}{script `Dialog_Add` 5}"
      "{script `Dialog_Add` `* Hello.`}{script `CC_Add` `A bell.` 30}{script `CC_Add` 7}");
  EXPECT_EQ(Flag_GetText(story_switch), "seven");
  EXPECT_EQ(Player_GetHp(), 15);
  EXPECT_TRUE(BGM_IsPlaying(1));
  EXPECT_EQ(BGM_GetAudio(1), mus_shop);
  ASSERT_NE(Item_Get(0), nullptr);
  EXPECT_EQ(Item_Get(0)->name(), "item_stick");
  const camera& view = the<camera>();
  EXPECT_EQ(view.shake_speed_x, 4);
  EXPECT_EQ(view.shake_speed_y, 0);
  EXPECT_EQ(view.shake_decrease_y, 1);
  // A number given where text is wanted arrives as its text, here and in the second caption below.
  EXPECT_EQ(Dialog_Get(), "5");
  EXPECT_EQ(Dialog_Get(), "* Hello.");
  const auto& captions = the<closed_captions>()._queue;
  ASSERT_EQ(captions.size(), 2);
  EXPECT_EQ(captions[0].text, "A bell.");
  EXPECT_EQ(captions[0].frames, 30);
  EXPECT_EQ(captions[1].text, "7");
  EXPECT_EQ(captions[1].frames, closed_captions::default_frames);

  Dialog_Add("* Goodbye.");
  type("{script `Dialog_Clear`}");
  EXPECT_TRUE(Dialog_IsEmpty());
}

// The name must match in case, and a missing, unreadable or wrongly typed argument stops the whole
// call. The doubled blank counts as an argument too, so the 5 after it is not in its place. Names
// of sounds and items that do not exist stop the call as well.
TEST_F(Scripts, AScriptThatCannotTakeItsArgumentsIsNotCalled) {
  Player_SetHp(10);
  for (const char* call : {
           "{script `Player_Heal`}",
           "{script `Player_Heal` 5 false 1}",
           "{script `Player_Heal` `five`}",
           "{script `Player_Heal` 5 `quickly`}",
           "{script `Player_heal` 5}",
           "{script `Player_Heal`  5}",
           "{script `Player_Heal` nan}",
           "{script `BGM_Play` 1 `mus_none_such`}",
           "{script `Item_Add` `item_none_such`}",
           "{script 100000 5}",
       }) {
    type(call);
    // Health starts at 10 and is not reset between calls, so one wrong heal would show in the
    // calls after it too.
    EXPECT_EQ(Player_GetHp(), 10) << call;
  }
  EXPECT_FALSE(BGM_IsPlaying(1));
  EXPECT_EQ(Item_GetNumber(), 0);
}

}  // namespace
