/*
 * Drives whole battles through key presses and the Battle_ functions, with a sparring partner as
 * the enemy. The partner logs the events it gets, which heard() hands over and clears, and passes
 * them to `react`, where a test can step in as an enemy's script would. run_to and run_until
 * advance the game to a state or condition and return the frames that took, so timing can be
 * checked to the frame. The later tests cover calls without a battle or a valid slot, and the way
 * into a battle and back.
 */
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/bullets/battle_bullet.h"
#include "battle/controller/battle.h"
#include "battle/encounter/encounter_anim.h"
#include "battle/encounter/player_figure.h"
#include "battle/overlays/battle_dialog_enemy.h"
#include "battle/soul/battle_soul_blue.h"
#include "battle/soul/battle_soul_red.h"
#include "core/flags/flags.h"
#include "core/globals.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "core/screen/fader.h"
#include "items/food.h"
#include "sparring.h"
#include "text/dialog_queue.h"
#include "text/text_typer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BattleFlow : public SparringTest {
 protected:
  /// From the menu into the preparation, without a command's text.
  void skip_menu() {
    Battle_EndMenu();
    run_to(BattleState::preparation, 1);
  }

  // The mercy menu is opened by the call; Down then moves to its second entry, and Z takes it.
  void choose_flee() {
    tap(Key::left);
    Battle_SetMenu(BattleMenu::mercy);
    taps({Key::down, Key::z});
  }
};

TEST_F(BattleFlow, AWholeBattleTellsEnemyAndTurnInOrder) {
  Item_Add(class_of<item_burger>);
  begin_battle();
  EXPECT_THAT(heard(), ElementsAre("placed 1", "began", "menu"));

  sparring().react = [](const std::string& event) {
    if (event == "confirmed") Dialog_Add("* It sways.");
    if (event == "turn: preparation") Battle_SetSoul(class_of<battle_soul_blue>);
    if (event == "turn: started") create<battle_bullet>(-100, -100);
  };
  taps({Key::right, Key::z, Key::z, Key::z});
  run(200);
  EXPECT_EQ(box_letters(), "*Itsways.");
  EXPECT_THAT(heard(), ElementsAre("choice", "menu 5", "menu 6", "confirmed", "dialog"));

  tap(Key::z);
  run_to(BattleState::menu);
  EXPECT_THAT(heard(), ElementsAre("dialog ended", "preparation", "turn: preparation",
                                   "preparation ended", "turn: preparation ended", "started",
                                   "turn: started", "beat 7", "beat 12", "ended, next is 1",
                                   "turn: ended", "returning", "back", "menu"));
  // The turn's end clears its bullets, and the blue soul chosen for it gives way to the red one.
  EXPECT_FALSE(any<battle_turn>() || any<battle_bullet>());
  EXPECT_TRUE(any<battle_soul_red>());

  // ITEM: the heal climbs over 30 frames and takes the poison with it.
  sparring().react = [](const std::string&) {};
  Player_SetHp(2);
  Player_SetKR(3);
  taps({Key::right, Key::z, Key::z});
  EXPECT_EQ(Battle_GetMenuItemUsedLast(), class_of<item_burger>);
  EXPECT_EQ(Item_GetNumber(), 0);
  // Right after use the heal has just begun; an instant one would already show 20.
  EXPECT_LT(Player_GetHp(), 10);
  run(30);
  EXPECT_EQ(Player_GetHp(), 20);
  EXPECT_EQ(Player_GetKR(), 0);
  run_to(BattleState::menu);

  // FIGHT fells it.
  sparring().react = [](const std::string& event) {
    if (event != "confirmed") return;
    Battle_RewardExp(12);
    Battle_RewardGold(3);
    // With no enemy left, the battle goes to its end instead of to a turn.
    destroy_all<sparring_partner>();
  };
  taps({Key::left, Key::left, Key::z, Key::z});
  run(40);
  // Drops what was heard up to the aim, so that the list below starts with the Z that strikes.
  heard();
  tap(Key::z);
  run_to(BattleState::ended);
  EXPECT_THAT(heard(), ElementsAre("menu 3", "menu 4", "confirmed"));
  run(300);
  EXPECT_EQ(box_letters(), "*YouWON!*Youearned12EXPand3GOLD.*YourLOVEincreased.");
  EXPECT_EQ(Player_GetLv(), 2);
  EXPECT_EQ(Player_GetGold(), 3);

  confirm_until([] { return scene().room() == room_start; });
  EXPECT_EQ(the<fader>().alpha, 1);
  run(20);
  EXPECT_EQ(the<fader>().alpha, 0);
}

TEST_F(BattleFlow, FlightPaysTheRewardsOnceTheSoulHasRunOff) {
  begin_battle();
  // At turn 6 these tests can rely on the flee roll to succeed.
  Battle_SetTurnNumber(6);
  Battle_RewardGold(7);
  choose_flee();
  EXPECT_EQ(Battle_GetState(), BattleState::ended);
  EXPECT_EQ(box_letters(), "*Ranawaywith0EXPand7GOLD.");
  run_until([] { return scene().room() == room_start; }, 120);
  EXPECT_EQ(Player_GetGold(), 7);
}

TEST_F(BattleFlow, RewardsTooLargeToCountStillOnlyAdd) {
  begin_battle();
  Player_SetGold(2'000'000'000);
  const std::string billion = "{script `Battle_RewardGold` 1e9}";
  // Three billion exceeds the 2,147,483,647 that a 32-bit int can hold, and so does the sum with
  // the gold already owned. A total that wrapped would turn negative and fail the checks.
  TextTyper_Add(0, 0, billion + billion + billion);
  run();
  EXPECT_GT(Battle_GetRewardGold(), 2'000'000'000);
  Battle_SetTurnNumber(6);
  choose_flee();
  run_until([] { return scene().room() == room_start; }, 120);
  EXPECT_GT(Player_GetGold(), 2'000'000'000);
}

TEST_F(BattleFlow, AnEnemyCanOverruleTheFleeRoll) {
  begin_battle();
  Battle_SetTurnNumber(6);
  sparring().react = [](const std::string& event) {
    // The enemy decides after the choice is confirmed but before the roll's result is used.
    if (event == "confirmed") Battle_SetFleeable(false);
  };
  choose_flee();
  run_to(BattleState::turn, 10);
}

TEST_F(BattleFlow, ADefeatLeavesWithTheSoulsPosition) {
  begin_battle();
  Player_SetHp(1);
  Player_HurtKR();
  run();
  EXPECT_EQ(scene().room(), room_gameover);
  // No turn has moved the soul yet, so this is its place in the menu.
  EXPECT_EQ(Flag_Get(TempFlag::gameover_soul_x), 48);
  EXPECT_EQ(Flag_Get(TempFlag::gameover_soul_y), 454);
}

TEST_F(BattleFlow, AnUnknownEncounterIsWonAtOnceAndHasNoWayBack) {
  // No encounter is stored under 777, so there is nobody to fight. The battle room is also entered
  // directly and not through Encounter_Start, which leaves no room to return to after the text.
  Flag_Set(TempFlag::encounter, 777);
  enter(room_battle);
  run();
  EXPECT_EQ(Battle_GetState(), BattleState::ended);
  confirm_until([] { return !the<battle>().box_typer(); });
  run(5);
  EXPECT_EQ(scene().room(), room_battle);
}

TEST_F(BattleFlow, EnemiesCanSkipTheMenuAndTheAttack) {
  sparring().attacks = false;
  sparring().react = [](const std::string& event) {
    // This menu is the third event, after placing and beginning. The count keeps the second menu
    // from being ended too, or the run to it below would not stop there.
    if (event == "menu" && sparring().heard.size() == 3) Battle_EndMenu();
    if (event == "preparation") Battle_SetNextState(BattleState::menu);
  };
  begin_battle();
  EXPECT_EQ(Battle_GetState(), BattleState::preparation);
  EXPECT_EQ(run_to(BattleState::menu), 1);
  EXPECT_EQ(Battle_GetTurnNumber(), 0);
  EXPECT_FALSE(Battle_EndTurn());
}

TEST_F(BattleFlow, ThePreparationWaitsForTheBubble) {
  begin_battle();
  skip_menu();
  create<battle_dialog_enemy>(420, 150).text = "Hm.";
  // 300 frames show that the bubble waits for the key and does not time out.
  run(300);
  EXPECT_EQ(Battle_GetState(), BattleState::preparation);
  tap(Key::z);
  run_to(BattleState::turn, 2);
}

TEST_F(BattleFlow, TurnInfoShapesTheArenaAndTimesTheTurn) {
  sparring().attacks = false;
  begin_battle();
  Battle_SetTurnInfo(TurnInfo::time, 30);
  Battle_SetTurnInfo(TurnInfo::board_left, 70);
  Battle_SetTurnInfo(TurnInfo::soul_x, 12);
  Battle_SetTurnInfo(TurnInfo::return_size_mode, 1);
  Battle_SetTurnInfo(TurnInfo::return_size_duration, 8);
  skip_menu();
  // soul_x is an offset from the arena's centre: 320 + 12.
  EXPECT_EQ(the<battle_soul>().position(), (Vec2{332, 320}));

  // 213 pixels at 10 a frame, and the step in which a tween ends.
  EXPECT_EQ(run_to(BattleState::turn), 21 + 1);
  EXPECT_EQ(the<battle_board>().left, 70);
  EXPECT_EQ(run_to(BattleState::returning), 30);
  // In return mode 1 the duration is a number of frames, so the 213 pixels back take 8.
  EXPECT_EQ(run_to(BattleState::menu), 8 + 1);
  EXPECT_EQ(the<battle_board>().left, 283);
}

TEST_F(BattleFlow, AnArenaWithoutSpeedJumpsIntoShape) {
  begin_battle();
  Battle_SetTurnInfo(TurnInfo::board_y, 300);
  Battle_SetTurnInfo(TurnInfo::board_move_speed, 0);
  Battle_SetTurnInfo(TurnInfo::board_size_speed, 0);
  skip_menu();
  // A speed of 0 means no tween, so the turn starts in the next frame. The centre at y 300, with
  // 65 up and 65 down, gives 235 to 365.
  EXPECT_EQ(run_to(BattleState::turn), 1);
  EXPECT_EQ(the<battle_board>().inner_area(), (Rect{37, 235, 603, 365}));
}

TEST_F(BattleFlow, TheCursorDoesNotDragTheSoulIntoTheTurn) {
  begin_battle();
  taps({Key::right, Key::z, Key::z, Key::down, Key::z});
  run(10);
  EXPECT_EQ(the<battle_soul>().position(), (Vec2{320, 320}));
}

TEST_F(BattleFlow, PoisonDrainsFasterTheMoreThereIs) {
  begin_battle();
  Player_SetKR(45);
  // Each call goes on from where the one before stopped, so their order matters. The products are
  // points lost times frames for each point: from 44 to 38 it is 6 points at 2 frames, and the
  // last 8 take 60 each.
  const auto frames_down_to = [this](int kr) {
    return run_until([kr] { return Player_GetKR() == kr; });
  };
  EXPECT_EQ(frames_down_to(44), 1);
  EXPECT_EQ(frames_down_to(38), 6 * 2);
  EXPECT_EQ(frames_down_to(28), 10 * 4);
  EXPECT_EQ(frames_down_to(18), 10 * 10);
  EXPECT_EQ(frames_down_to(8), 10 * 30);
  EXPECT_EQ(frames_down_to(0), 8 * 60);
}

TEST_F(BattleFlow, OnlyQuickStartRestartsAndItLiftsABlackOut) {
  begin_battle();
  Battle_SetTurnNumber(4);
  create<battle_bullet>(-100, -100);
  const Voice music = audio().play(snd_churchbell);
  Battle_FlashOn();
  EXPECT_FALSE(any<battle_bullet>());
  EXPECT_TRUE(audio().is_paused(music));

  tap(Key::r);
  EXPECT_EQ(global().restart_count, 1);
  EXPECT_EQ(the<fader>().alpha, 1);

  global().quick_start = true;
  tap(Key::r);
  EXPECT_EQ(Battle_GetTurnNumber(), 0);
  EXPECT_EQ(Battle_GetEnemyNumber(), 1);
  EXPECT_EQ(the<fader>().alpha, 0);
  EXPECT_FALSE(audio().is_playing(music));
  launch();
  // launch accounts for the second start, so the quick restart before it was not counted.
  EXPECT_EQ(global().restart_count, 2);
}

TEST_F(BattleFlow, EnemiesMoveBetweenSlots) {
  begin_battle({.enemies = {class_of<sparring_partner>, nullptr, class_of<sparring_partner>}});
  // Menu choices skip empty slots: 0 and 2 are filled, so slot 2 is choice 1.
  EXPECT_EQ(Battle_ConvertEnemySlotToMenuChoiceEnemy(2), 1);
  EXPECT_EQ(Battle_ConvertMenuChoiceEnemyToEnemySlot(1), 2);
  EXPECT_EQ(Battle_ConvertMenuChoiceEnemyToEnemySlot(-1), -1);
  EXPECT_EQ(Battle_GetEnemyCenterPosX(2), 480);
  // A turn is not an enemy, and 7 is more actions than a slot has room for.
  EXPECT_FALSE(Battle_SetEnemy(class_of<sparring_turn>, 1));
  EXPECT_FALSE(Battle_SetEnemyActionNumber(0, 7));

  const auto mover = Battle_GetEnemy(0);
  const auto ousted = Battle_GetEnemy(2);
  heard();
  EXPECT_TRUE(Battle_SetEnemy(*mover, 2));
  Battle_CallEnemyEvent(EnemyEvent::battle_began);
  EXPECT_THAT(heard(), ElementsAre("placed 2", "began"));
  EXPECT_EQ(Battle_GetEnemyName(0), "");
  EXPECT_EQ(Battle_GetEnemyCenterPosX(2), 0);
  ASSERT_TRUE(ousted);
  // The ousted enemy still exists but belongs to no slot.
  EXPECT_EQ(ousted->_enemy_slot, -1);
}

void expect_slot_to_be_refused(int slot) {
  // A refusal is false, null or an empty text. One accepted call is enough to make the chain true
  // and fail the test.
  EXPECT_FALSE(Battle_SetEnemy(class_of<sparring_partner>, slot) || Battle_RemoveEnemy(slot) ||
               Battle_CallEnemyEvent(EnemyEvent::placed, slot) || Battle_GetEnemy(slot) ||
               Battle_SetEnemyName(slot, "x") || Battle_SetEnemyActionName(slot, 0, "x") ||
               Battle_SetMenuChoiceMercyOverrideName(slot, "x"));
  EXPECT_EQ(Battle_GetEnemyActionName(slot, 0) + Battle_GetMenuChoiceMercyOverrideName(slot), "");
}

TEST_F(BattleFlow, TheScriptInterfaceIsHarmlessWithoutABattleOrASlot) {
  enter_empty_room();
  // With an item at hand, the item calls below are refused for want of a battle and not for want
  // of items.
  Item_Add(class_of<item_pie>);
  expect_slot_to_be_refused(0);
  EXPECT_FALSE(Battle_SetState(BattleState::preparation) || Battle_SetMenu(BattleMenu::item) ||
               Battle_EndMenu() || Battle_EndTurn() || Battle_EndMenuFightAim() ||
               Battle_SetDialog("x") || Battle_SetTurnNumber(3) || Battle_SetMenuChoiceItem(0) ||
               Battle_SetMenuChoiceButton(1) || Battle_SetTurnInfo(TurnInfo::time, 1) ||
               Battle_FadeFader(1, 5) || Battle_SetPlayerTempAtk(5));
  Battle_End();
  run();
  EXPECT_EQ(Battle_GetState(), BattleState::not_started);
  EXPECT_EQ(Battle_GetTurnNumber(), 0);

  begin_battle();
  heard();
  // Valid slots are 0 to 2. The empty log afterwards shows that an event sent to a bad slot
  // reaches no enemy.
  for (const int slot : {-2, 3, 1000}) expect_slot_to_be_refused(slot);
  EXPECT_EQ(Battle_GetEnemyActionName(1, max_enemy_actions), "");
  EXPECT_THAT(heard(), IsEmpty());
}

// Plays the player's figure with just the two values that the hooks below change, so a test can
// read whether it was held or startled.
class walker : public Instance {
  INSTANCE_CLASS(walker, Instance);

  bool moveable = true;
  int startled_for = 0;
};
DEFINE_CLASS(walker, moveable, startled_for);

TEST_F(BattleFlow, TheTransitionHoldsThePlayerAndTheRoomIsKept) {
  const struct {
    bool quick, exclamation;
    int frames;
  } cases[] = {{false, false, 63}, {true, false, 33}, {false, true, 62}};
  for (const auto [quick, exclamation, frames] : cases) {
    // Each case starts the game anew, so that no battle or walker is left from the one before.
    launch();
    enter_empty_room();
    registry<PlayerFigure>() = {
        .find = []() -> Instance* { return first<walker>(); },
        .set_moveable = [](bool moveable) { the<walker>().moveable = moveable; },
        .exclaim = [](Vec2, int duration) { the<walker>().startled_for = duration; }};
    const walker& player = create<walker>(100, 100);
    Encounter_Set(encounter, {.enemies = {class_of<sparring_partner>}, .quick = quick});

    EXPECT_TRUE(Encounter_Start(encounter, {.exclamation = exclamation}));
    EXPECT_FALSE(player.moveable);
    const int taken = run_until([] { return any<battle>(); });
    EXPECT_EQ(player.startled_for >= 30, exclamation);
    // The time spent startled comes on top: with the exclamation it is added to 62 frames.
    EXPECT_EQ(taken, frames + player.startled_for);

    // A second encounter from within the battle keeps the way back.
    Encounter_Start(encounter);
    run();
    Battle_End();
    run();
    // The same object at the same address means that the room was kept and not built again.
    EXPECT_EQ(first<walker>(), &player);
    EXPECT_TRUE(player.moveable);
    EXPECT_FALSE(any<encounter_anim>());
  }
  EXPECT_FALSE(Encounter_Set(-1, {}) || Encounter_Start(-1));
}

}  // namespace
