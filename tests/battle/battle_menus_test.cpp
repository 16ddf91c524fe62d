/*
 * Plays the battle menus with simulated key presses and checks the chosen line, the soul's place,
 * the text shown and the sounds made. The fixture begins a battle in its constructor, so its tests
 * start at the row of buttons. Some walk into a list by keys, others jump there with
 * Battle_SetMenu; either way, frames have to run before the soul, the fading letters and the
 * scrolling have settled. A strike goes from target list to aim, hit animation, damage and closed
 * menu.
 */
#include "assets/sounds.h"
#include "battle/controller/battle.h"
#include "battle/fight/battle_menu_fight_knife.h"
#include "battle/overlays/battle_damage.h"
#include "battle/overlays/battle_dialog_enemy.h"
#include "battle/soul/battle_soul.h"
#include "battle/widgets/battle_button.h"
#include "battle/widgets/battle_menu_item_scrollbar.h"
#include "battle/widgets/hp_bar.h"
#include "core/inventory/inventory.h"
#include "core/tween/tween.h"
#include "items/equipment.h"
#include "items/food.h"
#include "sparring.h"

namespace {

class BattleMenus : public SparringTest {
 protected:
  BattleMenus() { begin_battle(); }

  static Vec2 cursor() {
    const battle_soul& soul = the<battle_soul>();
    return {std::round(soul.x), std::round(soul.y)};
  }

  /// The list's glyphs that have faded in.
  static std::string letters_in_view() {
    std::string letters;
    for (const auto& glyph : the<battle>().box_typer()->_list_inst) {
      if (glyph->alpha > 0.5) letters += glyph->text;
    }
    return letters;
  }

  /// Holds the keys down together for one frame, and answers how many cursor sounds it made.
  int press_together(std::initializer_list<Key> keys) {
    for (const Key key : keys) hold(key);
    run();
    for (const Key key : keys) release(key);
    const int sounds = audio().voice_count(snd_menu_switch);
    // Stopping the sound lets the next call count from zero, and the frame after it lets the game
    // see the keys released.
    audio().stop(snd_menu_switch);
    run();
    return sounds;
  }

  // Gives eight items in a known order: KRO at indices 0 to 4, Stick at 5 to 7.
  static void fill_pockets() {
    for (int count = 0; count < 5; ++count) Item_Add(class_of<item_kro>);
    for (int count = 0; count < 3; ++count) Item_Add(class_of<item_stick>);
  }

  /// Answers the damage.
  int strike_at(double distance) {
    Battle_SetState(BattleState::menu);
    destroy_all<battle_menu_fight>();
    taps({Key::z, Key::z});
    auto& knife = the<battle_menu_fight_knife>();
    // Ends the knife's own movement, which could otherwise carry the aim off the distance set
    // next.
    Anim_Destroy(knife);
    knife._aim_x = knife.x + distance;
    tap(Key::z);
    return Battle_GetMenuFightDamage();
  }
};

TEST_F(BattleMenus, TheCommandIsThatOfTheButtonInTheChosenPosition) {
  // Left from the first button wraps round to the last, at x 516.
  taps({Key::left, Key::z});
  EXPECT_EQ(cursor(), (Vec2{516, 454}));
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::buttons) << "MERCY never opens";
  taps({Key::left, Key::z});
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::buttons) << "nor does ITEM with empty pockets";

  // The cursor still stands where ITEM was, so the swap puts FIGHT under it and the same key now
  // opens the target list.
  std::swap(the<battle_button_fight>()._button_slot, the<battle_button_item>()._button_slot);
  tap(Key::z);
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::fight_target);
  EXPECT_EQ(the<battle_button_fight>().image_frame, 1);
  EXPECT_EQ(the<battle_button_item>().image_frame, 0);
}

TEST_F(BattleMenus, EveryArrowPressedInOneFrameMovesTheCursorButInTheItemList) {
  struct Choice {
    bool (*set)(int, Notify);
    int (*get)();
  };
  constexpr Choice button{Battle_SetMenuChoiceButton, Battle_GetMenuChoiceButton};
  constexpr Choice target{Battle_SetMenuChoiceEnemy, Battle_GetMenuChoiceEnemy};
  constexpr Choice action{Battle_SetMenuChoiceAction, Battle_GetMenuChoiceAction};
  constexpr Choice item{Battle_SetMenuChoiceItem, Battle_GetMenuChoiceItem};
  constexpr Choice mercy{Battle_SetMenuChoiceMercy, Battle_GetMenuChoiceMercy};
  using enum Key;
  // Keys of one frame act in turn: with all four arrows, option 3 goes to 1, 3, 2 and back to 3,
  // with four sounds. A blocked move is silent. The item list obeys one key per frame: up shuts
  // out down, even when blocked at 0, and down shuts out confirm.
  const struct {
    BattleMenu menu;
    Choice choice;
    int from;
    std::initializer_list<Key> keys;
    int to, sounds;
  } cases[] = {
      {BattleMenu::buttons, button, 0, {left, right}, 0, 2},
      {BattleMenu::buttons, button, 2, {right, left}, 2, 2},
      {BattleMenu::fight_target, target, 0, {up, down}, 1, 1},
      {BattleMenu::act_target, target, 1, {up, down}, 1, 2},
      {BattleMenu::act_options, action, 0, {up, down}, 2, 1},
      {BattleMenu::act_options, action, 2, {left, right}, 3, 1},
      {BattleMenu::act_options, action, 3, {up, down, left, right}, 3, 4},
      {BattleMenu::act_options, action, 4, {left, right}, 4, 0},
      {BattleMenu::mercy, mercy, 0, {up, down}, 1, 1},
      {BattleMenu::mercy, mercy, 1, {up, down}, 1, 2},
      {BattleMenu::item, item, 0, {up, down}, 0, 0},
      {BattleMenu::item, item, 3, {up, down}, 2, 1},
      {BattleMenu::item, item, 3, {down, z}, 4, 1},
  };
  Battle_SetEnemy(class_of<sparring_partner>, 2);
  fill_pockets();
  for (const auto& [menu, choice, from, keys, to, sounds] : cases) {
    Battle_SetMenu(menu);
    ASSERT_TRUE(choice.set(from, Notify::nobody));
    EXPECT_EQ(press_together(keys), sounds) << static_cast<int>(menu) << " from " << from;
    EXPECT_EQ(choice.get(), to) << static_cast<int>(menu) << " from " << from;
    EXPECT_EQ(Battle_GetMenu(), menu);
  }
}

TEST_F(BattleMenus, CancelAndConfirmTogetherBothActOnlyInTheTargetLists) {
  // Cancel wins in the options, item and mercy lists, which step back. In the two target lists the
  // confirm prevails and the menu moves one step on.
  const struct {
    BattleMenu menu, then;
  } cases[] = {
      {BattleMenu::fight_target, BattleMenu::fight_aim},
      {BattleMenu::act_target, BattleMenu::act_options},
      {BattleMenu::act_options, BattleMenu::act_target},
      {BattleMenu::item, BattleMenu::buttons},
      {BattleMenu::mercy, BattleMenu::buttons},
  };
  fill_pockets();
  for (const auto [menu, then] : cases) {
    Battle_SetState(BattleState::menu);
    destroy_all<battle_menu_fight>();
    Battle_SetMenu(menu);
    press_together({Key::x, Key::z});
    EXPECT_EQ(Battle_GetMenu(), then) << static_cast<int>(menu);
    EXPECT_EQ(Battle_GetState(), BattleState::menu) << static_cast<int>(menu);
  }
}

TEST_F(BattleMenus, TheSoulPointsAtTheTargetAndRightsItselfOnCancel) {
  Battle_SetEnemy(class_of<sparring_partner>, 2);
  tap(Key::z);
  EXPECT_EQ(box_letters(), "*Straw1*Straw2");
  EXPECT_EQ(cursor(), (Vec2{72, 286}));
  // There are two lines, so the second press changes nothing; the cursor ends 32 pixels lower, at
  // 286 + 32 = 318.
  taps({Key::down, Key::down});
  run(25);
  EXPECT_EQ(cursor(), (Vec2{72, 318}));
  EXPECT_EQ(chosen_enemy_slot(), 2);
  EXPECT_NEAR(the<battle_soul>().image_angle, 90, 0.1);

  tap(Key::x);
  run(25);
  EXPECT_EQ(cursor(), (Vec2{48, 454}));
  EXPECT_EQ(the<battle_soul>().image_angle, 0);
}

TEST_F(BattleMenus, ActOptionsFormAGrid) {
  taps({Key::right, Key::z, Key::z});
  EXPECT_EQ(box_letters(BoxColumn::left), "*Act0*Act2*Act4");
  EXPECT_EQ(box_letters(BoxColumn::right), "*Act1*Act3");

  // Five options fill two columns row by row, so down adds 2 and right adds 1 where that option
  // exists. Down from 3 and right from 4 would both need option 5, so they stay put.
  const std::pair<Key, int> moves[] = {{Key::up, 0},    {Key::left, 0}, {Key::right, 1},
                                       {Key::right, 1}, {Key::down, 3}, {Key::down, 3},
                                       {Key::left, 2},  {Key::left, 2}, {Key::down, 4},
                                       {Key::right, 4}, {Key::up, 2},   {Key::right, 3}};
  for (const auto& [key, option] : moves) {
    tap(key);
    EXPECT_EQ(Battle_GetMenuChoiceAction(), option);
  }
  run(10);
  EXPECT_EQ(cursor(), (Vec2{328, 318}));

  hold(Key::x);
  tap(Key::z);
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::act_target);
  EXPECT_FALSE(the<battle>().box_typer(BoxColumn::right));
}

TEST_F(BattleMenus, TheItemListSlidesBehindItsWindow) {
  fill_pockets();
  taps({Key::right, Key::right, Key::z});
  EXPECT_EQ(letters_in_view(), "*KRO*KRO*KRO");
  // Item 7 is reached after seven presses and the last two change nothing. Three lines fit the
  // window, so five have slid out above it, 5 * 32 = 160 pixels, and the cursor rests on the third
  // line.
  for (int press = 0; press < 9; ++press) tap(Key::down);
  run(90);
  EXPECT_EQ(Battle_GetMenuChoiceItem(), 7);
  EXPECT_EQ(the<battle>().box_typer()->y, 270 - 160);
  EXPECT_EQ(letters_in_view(), "*Stick*Stick*Stick");
  EXPECT_EQ(cursor(), (Vec2{72, 350}));
  EXPECT_NEAR(the<battle_menu_item_scrollbar>().yd, 350, 0.01);

  tap(Key::x);
  run(90);
  EXPECT_FALSE(any<battle_menu_item_scrollbar>());
  EXPECT_EQ(the<battle>().box_typer()->position(), (Vec2{60, 270}));
  EXPECT_EQ(letters_in_view(), "*Dustsettles.");
}

TEST_F(BattleMenus, AnItemChosenByScriptIsScrolledToOnlyOnce) {
  fill_pockets();
  Battle_SetMenu(BattleMenu::item);
  // The list scrolls until items 5 to 7 show. Three ups then reach item 4, the last KRO, and the
  // window must follow; scrolling to 7 again would leave three sticks in view.
  EXPECT_TRUE(Battle_SetMenuChoiceItem(7));
  run(60);
  EXPECT_EQ(letters_in_view(), "*Stick*Stick*Stick");
  taps({Key::up, Key::up, Key::up});
  run(60);
  EXPECT_EQ(letters_in_view(), "*KRO*Stick*Stick");
}

TEST_F(BattleMenus, MercyOffersFleeOrTheOverride) {
  Battle_SetMenu(BattleMenu::mercy);
  taps({Key::down, Key::down});
  EXPECT_EQ(box_letters(), "*Spare*Flee");
  EXPECT_EQ(Battle_GetMenuChoiceMercy(), 1);

  Battle_SetMenuMercyFleeEnabled(false);
  Battle_SetMenu(BattleMenu::mercy);
  tap(Key::down);
  EXPECT_EQ(box_letters(), "*Spare");
  EXPECT_EQ(Battle_GetMenuChoiceMercy(), 0);

  Battle_SetMenuChoiceMercyOverride(true);
  // The override takes three lines but refuses four, and the refused call leaves 3 in force: the
  // last down press stops at index 2.
  Battle_SetMenuChoiceMercyOverrideNumber(3);
  EXPECT_FALSE(Battle_SetMenuChoiceMercyOverrideNumber(4));
  for (int line = 0; line < 3; ++line) Battle_SetMenuChoiceMercyOverrideName(line, "* Bow");
  Battle_SetMenu(BattleMenu::mercy);
  taps({Key::down, Key::down, Key::down});
  EXPECT_EQ(box_letters(), "*Bow*Bow*Bow");
  EXPECT_EQ(Battle_GetMenuChoiceMercy(), 2);
}

TEST_F(BattleMenus, DamageFallsOffFromTheCentre) {
  // The bounds leave room for some spread. Damage falls from 20 to 24 at the centre to about half
  // at 120, and a strike still deals 1 at the far end or against DEF 99. Distances count alike on
  // both sides.
  const struct {
    double def, distance;
    int least, most;
  } cases[] = {{1, 0, 20, 24}, {1, -10, 20, 24}, {1, 120, 9, 11}, {1, 240, 1, 1},
               {1, 280, 1, 1}, {99, 0, 1, 1},    {99, 280, 1, 1}};
  for (const auto [def, distance, least, most] : cases) {
    Battle_SetEnemyDEF(1, def);
    EXPECT_THAT(strike_at(distance), testing::AllOf(testing::Ge(least), testing::Le(most)))
        << "DEF " << def << " at " << distance;
    EXPECT_EQ(the<battle_menu_fight_knife>()._perfect, std::abs(distance) <= 10);
  }
}

TEST_F(BattleMenus, AHitPlaysItsStagesForAsLongAsTheEnemyLikes) {
  // The call is refused while no hit animation is running, and taken once the strike has started
  // one. The stages then last 80, 45 and 30 frames.
  EXPECT_FALSE(Battle_SetMenuFightAnimTime(80));
  strike_at(50);
  EXPECT_EQ(the<battle_menu_fight_anim_knife>().position(), (Vec2{320, 160}));
  EXPECT_TRUE(Battle_SetMenuFightAnimTime(80));
  EXPECT_EQ(run_to(BattleMenu::fight_damage), 80);
  EXPECT_FALSE(any<battle_menu_fight_anim_knife>());
  EXPECT_EQ(run_to(BattleMenu::closed), 45);
  EXPECT_EQ(run_until([] { return !any<battle_menu_fight>(); }), 30);
}

TEST_F(BattleMenus, AConfirmAsTheAimRunsOutIsAMiss) {
  taps({Key::z, Key::z});
  // After 88 frames the aim has one frame left, so the press and the end of the aim fall together.
  // The end wins, and no hit animation follows.
  run(88);
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::fight_aim);
  hold(Key::z);
  run();
  EXPECT_EQ(Battle_GetMenuFightDamage(), fight_missed);
  EXPECT_FALSE(any<battle_menu_fight_anim_knife>());
  EXPECT_EQ(run_to(BattleMenu::closed), 2);
}

TEST_F(BattleMenus, ADamageNumberHopsWhileItsBarRunsDown) {
  const Ref popup = create<battle_damage>(320, 100);
  popup->damage = 25;
  popup->bar_hp_max = popup->bar_hp_original = 100;
  popup->bar_hp_target = 75;
  // The checks fall in frames 10, 30 and 55: in the air, back at the starting height and still
  // opaque, then faded out with the bar at 75. The popup is gone in frame 62.
  run(10);
  EXPECT_LT(popup->y, 90);
  run(20);
  EXPECT_EQ(popup->y, 100);
  EXPECT_EQ(popup->alpha, 1);
  run(25);
  EXPECT_EQ(popup->bar_hp, 75);
  EXPECT_EQ(popup->alpha, 0);
  EXPECT_EQ(run_until([&] { return !popup; }), 62 - 55);
}

TEST(EnemyHpBar, StaysWithinItsAreaWhateverTheNumbers) {
  // The width is hp / hp_max * 100, held between 0 and 100: 30 of 40 gives 75, and 50 of 40 would
  // give 125. A maximum of zero gives 0 instead of a division by zero.
  const struct {
    double hp, hp_max, width;
  } cases[] = {{30, 40, 75}, {0, 0, 0}, {5, 0, 0}, {-5, 40, 0}, {50, 40, 100}};
  for (const auto [hp, hp_max, width] : cases) {
    EXPECT_EQ((HpBar{Rect::sized(0, 0, 100, 13), hp, hp_max}.filled_width()), width);
  }
}

TEST_F(BattleMenus, ABubbleCarriesItsTextAndAFastOneGoesAtTheFirstConfirm) {
  Battle_SetMenu(BattleMenu::closed);
  const Ref bubble = create<battle_dialog_enemy>(200, 150);
  bubble->text = "A line that takes a while.";
  bubble->bubble_template = BubbleTemplate::wide_left;
  bubble->fast = true;
  run(5);
  // The text has to follow a bubble that moves: it stands 20 above the bubble's y, so 160 gives
  // 140.
  bubble->y += 10;
  run();
  EXPECT_EQ(the<text_single>().position(), (Vec2{10, 140}));
  tap(Key::z);
  EXPECT_FALSE(bubble || any<text_single>());
}

}  // namespace
