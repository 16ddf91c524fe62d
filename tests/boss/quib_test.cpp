/*
 * Plays the boss fight through the real frame loop and checks what each stretch of it leaves
 * behind. A test enters by begin_fight or open_menu_before_turn, steers with key taps and
 * confirm_until, and then reads the state of the battle, the boss and the screen. Loops that play
 * several fights call launch first, so that no case inherits globals or instances from the last.
 * The fixture's debug flag keeps the player alive, so a test of real damage has to turn it off.
 */
#include <set>

#include "assets/sounds.h"
#include "battle/fight/battle_menu_fight_knife.h"
#include "battle/overlays/battle_damage.h"
#include "battle/soul/battle_thrower.h"
#include "boss/bullets/makers.h"
#include "boss/menu/battle_buttonslot_randomer.h"
#include "boss/menu/battle_turn_menu.h"
#include "boss/quib/quib_records.h"
#include "boss/show/battle_bg_anim.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "core/tween/tween.h"
#include "items/food.h"
#include "platform/storage/files.h"
#include "quib_fight.h"
#include "text/face.h"
#include "text/text_typer.h"

namespace {

template <class T>
int count_of() {
  int count = 0;
  for ([[maybe_unused]] const T& each : all<T>()) ++count;
  return count;
}

class Quib : public QuibFight {
 protected:
  /// Chooses FIGHT and stops the aim that far from the centre.
  void strike(double distance) {
    run();
    choose(the<battle_button_fight>());
    tap(Key::z);
    auto& knife = the<battle_menu_fight_knife>();
    // The tween that moves the aim has to go first, or it would carry the aim off the chosen
    // distance in the next frame.
    Anim_Destroy(knife, &battle_menu_fight_knife::_aim_x);
    knife._aim_x = knife.x + distance;
    confirm_until([] { return Battle_GetMenu() == BattleMenu::fight_anim; });
  }
};

// One item is held before the fight, so the filling has to start at slot 1 and stop at 8 in all,
// with the first item still in slot 0.
TEST_F(Quib, TopsUpTheBagBehindWhatIsLeft) {
  Item_Add(class_of<item_kro>);
  begin_fight();
  EXPECT_EQ(Item_GetNumber(), 8);
  EXPECT_EQ(Item_Get(0), class_of<item_kro>);
  EXPECT_EQ(Item_Get(1), class_of<item_pie>);
  EXPECT_EQ(Player_GetHp(), 92);
}

TEST_F(Quib, MeetsEachAimWithItsReactionAndEndsWhereHeBegan) {
  // The cases sit on the edges between reactions: 10 is still blocked and 11 dodged, 215 still
  // dodged and 216 stepped aside from. The sign is the side of the centre; one case lies to the
  // left.
  const struct {
    double distance;
    quib_action reaction;
    std::size_t popups;
  } cases[] = {{10, quib_action::block, 1},
               {-11, quib_action::dodge, 5},
               {215, quib_action::dodge, 5},
               {216, quib_action::step_aside, 1}};
  for (const auto& [distance, reaction, popups] : cases) {
    SCOPED_TRACE(distance);
    launch();
    open_menu_before_turn(1);
    const double ground = quib().y;
    strike(distance);
    EXPECT_EQ(quib()._action, reaction);

    // A popup lives for many frames, so ids go into a set. Each popup then counts once, and those
    // that vanish before the menu closes count too.
    std::set<std::uint64_t> seen;
    run_until([&] {
      for (const auto& popup : all<battle_damage>()) seen.insert(popup.id());
      return Battle_GetState() != BattleState::menu;
    });
    EXPECT_EQ(seen.size(), popups);
    EXPECT_EQ(quib()._action, quib_action::idle);
    EXPECT_EQ(quib().x, 328);
    EXPECT_NEAR(quib().y, ground, 0.01);
    EXPECT_EQ(quib().alpha, 1);
    EXPECT_NEAR(the<camera>().scale_x, 1, 0.001);
  }
}

TEST_F(Quib, HoldsASlamsLastPoseUntilHeMaySwayAgain) {
  open_menu_before_turn(1);
  // With the sway held back, the arm is still up 100 frames after the slam; once it is allowed
  // again, two frames bring back the neutral body.
  quib()._auto_wiggle = false;
  Battle_SlamUp();
  run(100);
  EXPECT_EQ(quib()._body_image, QuibBody::arm_up);
  quib()._auto_wiggle = true;
  run(2);
  EXPECT_EQ(quib()._body_image, QuibBody::neutral);
  EXPECT_EQ(quib()._wiggle, QuibSway::idle);
}

TEST_F(Quib, MarkupMovesHisHeadAndShowsHisPortrait) {
  begin_fight();
  TextTyper_Add(0, 0, "{quib_head 6}{face 1}{face_emotion 5}{pause}");
  run(3);
  EXPECT_EQ(quib()._head_image, QuibHead::narrowed);
  EXPECT_EQ(the<face>().image, quib()._head_sprite);
  EXPECT_EQ(the<face>().image_frame, 5);
}

TEST_F(Quib, DebugKeysPickAndEndTurns) {
  begin_fight();
  confirm_until([] { return the<battle_turn>().time > 0; });
  // The opening is turn 0, so these keys together have to move the count on by three and leave no
  // turn running.
  for (const Key key : {Key::f8, Key::f8, Key::f8, Key::f7, Key::s}) tap(key);
  EXPECT_EQ(Battle_GetTurnNumber(), 3);
  EXPECT_FALSE(any<battle_turn>());
}

TEST_F(Quib, OpeningSkipsTheMonologueAfterThreeDefeats) {
  global().death_count = 3;
  begin_fight();
  EXPECT_EQ(run_until([] { return any<battle_bg>(); }), 100);
}

TEST_F(Quib, OpeningWaitsForHisLastWordsAndHandsOverToTheShow) {
  for (const EffectLevel level : {EffectLevel::full, EffectLevel::light, EffectLevel::none}) {
    launch();
    global().effect = level;
    begin_fight();
    confirm_until([] { return the<battle_turn>().time > 0; });
    // No key is pressed for these frames. The turn number has to stay 0, because the opening ends
    // only once its last words are confirmed.
    run(1500);
    EXPECT_EQ(Battle_GetTurnNumber(), 0);

    confirm_until([] { return Battle_GetTurnNumber() == 1; });
    run(2);
    EXPECT_FALSE(any<battle_bullet>());
    EXPECT_FALSE(any<bone_circle>());
    EXPECT_EQ(any<battle_bg_anim>(), level != EffectLevel::none);
    EXPECT_TRUE(audio().is_playing(mus_phase1_Grimcadence_V5));
  }
}

TEST_F(Quib, OnlyFightLeadsIntoPhaseTwoWhichNeverEnds) {
  open_menu_before_turn(11);
  run();
  choose(the<battle_button_act>());
  // ACT passes through the preparation without making a turn and comes back to the menu, so FIGHT
  // can still be chosen afterwards.
  confirm_until([] { return Battle_GetState() == BattleState::preparation; });
  EXPECT_FALSE(any<battle_turn>());
  run_until([] { return Battle_GetState() == BattleState::menu; });

  // A distance of 250 is beyond the 216 that makes him step aside in earlier menus, yet here it
  // has to meet the final block.
  strike(250);
  EXPECT_EQ(quib()._action, quib_action::final_block);
  confirm_until([] { return the<battle_turn>().time == 605; });
  EXPECT_TRUE(audio().is_playing(mus_phase2_Hard_Mode));
  run(1000);
  EXPECT_FALSE(audio().is_playing(mus_phase2_Hard_Mode));
  EXPECT_EQ(Battle_GetState(), BattleState::turn);
  EXPECT_EQ(the<fader>().alpha, 0);
  EXPECT_EQ(the<camera>().y, 240);
  EXPECT_FALSE(quib().visible);
}

TEST_F(Quib, MenuBonesComeInTheLateMenus) {
  const struct {
    int turn;
    int bones;
  } cases[] = {{6, 0}, {7, 1}, {8, 3}, {10, 3}, {11, 0}};
  for (const auto& [turn, bones] : cases) {
    launch();
    open_menu_before_turn(turn);
    run(70);
    EXPECT_EQ(count_of<battle_bullet_bone>(), bones) << "before turn " << turn;
  }
}

TEST_F(Quib, MenuBonesHurtButNeverKillAndLeaveWithACommand) {
  open_menu_before_turn(8);
  // begin_fight turned debug on, under which the player cannot die, so the limit of 1 HP would
  // prove nothing. KR is emptied so that HP starts from a known 3.
  global().debug = false;
  Player_SetKR(0);
  Player_SetHp(3);
  run(1000);
  EXPECT_EQ(Player_GetHp(), 1);

  choose(the<battle_button_act>());
  confirm_until([] { return Battle_GetState() == BattleState::dialog; });
  EXPECT_FALSE(any<battle_turn_menu>());
  run(105);
  EXPECT_FALSE(any<battle_bullet_bone>());
}

TEST_F(Quib, ShuffleDealsEachButtonAPlaceOfItsOwnOutOfSight) {
  open_menu_before_turn(1);
  std::set<int> places_of_fight;
  for (int shuffle = 0; shuffle < 8; ++shuffle) {
    create<battle_buttonslot_randomer>();
    // A shuffle takes 160 frames in all. After 62 the buttons have to be below the screen's 480
    // lines, where a change of place is not seen.
    run(62);
    EXPECT_GE(the<battle_button_fight>().y, 480);
    run(98);
    EXPECT_FALSE(any<battle_buttonslot_randomer>());

    std::set<int> slots;
    for (const auto& button : all<battle_button>()) {
      slots.insert(button._button_slot);
      EXPECT_EQ(button.x, button_slot_x.at(button._button_slot));
      EXPECT_EQ(button.y, button_row_y);
    }
    EXPECT_EQ(slots.size(), 4U);
    places_of_fight.insert(the<battle_button_fight>()._button_slot);
  }
  // A single shuffle may deal FIGHT the place it had, so a change is only expected somewhere among
  // the eight.
  EXPECT_GT(places_of_fight.size(), 1U);
}

TEST_F(Quib, RecordsSurviveARestartAndADamagedFile) {
  const std::string path = "quib_in_battle.sav";
  Read_QuibInBattle();
  EXPECT_FALSE(file_exists(path));

  global()._dead_time_quib = 12;
  global()._win_time_quib = 3;
  ASSERT_TRUE(Save_QuibInBattle());
  launch();
  Read_QuibInBattle();
  // Both numbers are taken over or neither is: in "7" and "7\nmany" the first line reads well, but
  // 12 must not become 7.
  for (const char* damaged : {"", "7", "7\nmany", "nan\n1"}) {
    ASSERT_TRUE(write_file(path, damaged));
    Read_QuibInBattle();
    EXPECT_EQ(global()._dead_time_quib, 12) << damaged;
    EXPECT_EQ(global()._win_time_quib, 3) << damaged;
  }
}

}  // namespace
