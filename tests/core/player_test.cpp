/*
 * Exercises the player's stats, KR and inventory through their free functions, which keep their
 * values in flags and globals. A battle_link in the room stands for a running battle: it lends a
 * defence bonus, takes over healing and gives the place of the soul. Tests create or destroy it to
 * get both behaviours without a real fight. The inventory tests use small item classes of their
 * own and the same fixture under another name.
 */
#include "core/player/player.h"

#include "assets/sounds.h"
#include "core/family.h"
#include "core/flags/flags.h"
#include "core/globals.h"
#include "core/inventory/inventory.h"
#include "core/inventory/item.h"
#include "core/inventory/item_texts.h"
#include "core/inventory/phone.h"
#include "core/markup_escape.h"
#include "core/player/battle_link.h"
#include "support/game_test.h"

namespace {

class Player : public GameTest {
 protected:
  Player() { enter_empty_room(); }

  static void set(double hp, double kr) {
    Player_SetHp(hp);
    Player_SetKR(kr);
  }
};

TEST_F(Player, LevelsFollowTheExp) {
  Player_SetExp(250);
  EXPECT_TRUE(Player_UpdateLv());
  // The second call finds the level up to date and reports no change. Levelling raises the maximum
  // to 36 but does not heal, so HP stays at 20.
  EXPECT_FALSE(Player_UpdateLv());
  EXPECT_EQ(Player_GetLv(), 5);
  EXPECT_EQ(Player_GetHpMax(), 36);
  EXPECT_EQ(Player_GetHp(), 20);
  EXPECT_EQ(Player_GetAtk(), 18);
  EXPECT_EQ(Player_GetDef(), 11);

  Player_SetExp(222729);
  Player_UpdateLv();
  EXPECT_EQ(Player_GetLv(), 20);
  EXPECT_EQ(Player_GetHpMax(), 99);
}

TEST_F(Player, TotalsHoldTheBonusOnlyDuringABattle) {
  Player_SetDefItem(3);
  create<battle_link>()._player_temp_def = 2;
  Player_SetHp(31);
  // Defence is 10 of the level, 3 of the item and 2 of the battle, 15 in all, and takes off a
  // fifth of itself. 31 HP add 2, so 6 becomes 5. A blow of 0 would come to -1 and is raised to 1.
  EXPECT_EQ(Player_CalculateDamage(6), 6 + 2 - 15 / 5);
  EXPECT_EQ(Player_CalculateDamage(0), 1);
  destroy_all<battle_link>();
  EXPECT_EQ(Player_GetDefTotal(), 13);
}

TEST_F(Player, AKrHitNeverKillsFromAboveOneHp) {
  const struct {
    double hp, kr;
    bool is_even_hit;
    // A hit moves its damage from HP into KR, but stops at 1 HP: 2 HP less 2 leaves 1. An even hit
    // still adds to a KR of 2 and no longer to one of 4. At 1 HP the damage comes off KR instead.
    double damage, hp_after, kr_after;
  } hits[] = {{10, 0, false, 2, 8, 2}, {2, 0, false, 2, 1, 2}, {10, 4, true, 2, 8, 4},
              {10, 4, false, 2, 8, 6}, {10, 2, true, 2, 8, 4}, {1, 2, false, 1, 1, 1}};
  for (const auto& hit : hits) {
    set(hit.hp, hit.kr);
    global().krtime = hit.is_even_hit;
    global().damaged = 0;
    Player_HurtKR(hit.damage);
    run();
    EXPECT_EQ(Player_GetHp(), hit.hp_after);
    EXPECT_EQ(Player_GetKR(), hit.kr_after);
    // What counts as damage is the HP really lost, so the hit that stops at 1 HP counts 1 and not
    // 2.
    EXPECT_EQ(global().damaged, hit.hp - hit.hp_after);
    EXPECT_NE(global().krtime, hit.is_even_hit);
    EXPECT_EQ(scene().room(), room_start);
  }
}

TEST_F(Player, TheHitThatEmptiesKrBeatsAllButTheDebugger) {
  create<battle_link>(123, 45);
  global().inf_hp = true;
  set(1, 1);
  Player_HurtKR();
  EXPECT_EQ(Player_GetHp(), 20);
  EXPECT_TRUE(audio().is_playing(snd_item_heal) && audio().is_playing(snd_hurt));

  global().inf_hp = false;
  set(1, 0);
  Player_HurtKR();
  // The soul's place is stored at once, while the room changes only with the next frame.
  EXPECT_EQ(Flag_Get(TempFlag::gameover_soul_x), 123);
  EXPECT_EQ(Flag_Get(TempFlag::gameover_soul_y), 45);
  run();
  EXPECT_EQ(scene().room(), room_gameover);
}

TEST_F(Player, HealingDependsOnTheBattle) {
  set(18, 3);
  Player_Heal(10, true);
  EXPECT_EQ(Player_GetHp(), 20);
  EXPECT_EQ(Player_GetKR(), 3);

  const auto& battle = create<battle_link>();
  set(4, 8);
  Player_Heal(60, true);
  run(15);
  // During a battle the heal is spread over frames inside the link. The player's own HP is still 4
  // after 15 of them.
  EXPECT_EQ(Player_GetHp(), 4);
  EXPECT_DOUBLE_EQ(battle.hp, 18);
  EXPECT_DOUBLE_EQ(battle.kr, 7);
  EXPECT_DOUBLE_EQ(battle.heal, 30);

  Player_Hurt(-5);
  EXPECT_EQ(Player_GetHp(), 9);
  EXPECT_EQ(Player_GetKR(), 0);
  Player_Hurt(999);
  EXPECT_EQ(Player_GetHp(), 0);
  // Unlike a KR hit, this counts the whole 999 and not just the 9 HP that were left. The negative
  // hurt before it took nothing off the count.
  EXPECT_EQ(global().damaged, 999);
}

class test_apple : public item {
  INSTANCE_CLASS(test_apple, item);
  void on_create() override { _name = "Apple"; }
};
DEFINE_CLASS(test_apple);

// Has no on_create of its own, so its name has to come from the class above.
class test_crab_apple : public test_apple {
  INSTANCE_CLASS(test_crab_apple, test_apple);
};
DEFINE_CLASS(test_crab_apple);

constexpr ClassRef plain = class_of<item>;
constexpr ClassRef apple = class_of<test_apple>;
constexpr ClassRef crab_apple = class_of<test_crab_apple>;
using Kinds = std::vector<ClassRef>;

Kinds pockets() {
  Kinds kinds;
  while (const ClassRef kind = Item_Get(static_cast<int>(kinds.size()))) kinds.push_back(kind);
  return kinds;
}

using Inventory = Player;

TEST_F(Inventory, StaysClosedUp) {
  Item_Add(plain);
  Item_Add(apple);
  // Slot 6 is far beyond the two items held, and the new one closes up to slot 2. After the first
  // is removed only slots 0 and 1 are left, so removing 2 fails.
  EXPECT_TRUE(Item_Set(6, crab_apple));
  EXPECT_TRUE(Item_Remove(0));
  EXPECT_FALSE(Item_Remove(2));
  EXPECT_EQ(pockets(), (Kinds{apple, crab_apple}));

  Flag_SetClass(StaticFlag::first_item, nullptr);  // As an edited save might.
  Item_Add(plain);
  EXPECT_EQ(pockets(), (Kinds{crab_apple, plain}));
}

TEST_F(Inventory, RefusesWhatItCannotStore) {
  EXPECT_EQ(Object_GetBaseParent(crab_apple), plain);
  EXPECT_EQ(Object_GetBaseParent(plain), nullptr);
  EXPECT_FALSE(Item_Add(class_of<phone>));
  EXPECT_FALSE(Item_Add(nullptr));
  EXPECT_FALSE(Phone_Add(apple));
  EXPECT_FALSE(Box_Add(box_count, apple));

  // The last pass tries one item more than a box holds, so each list is seen to refuse once it is
  // full.
  for (int held = 0; held <= box_size; ++held) {
    EXPECT_EQ(Item_Add(apple), held < inventory_size);
    EXPECT_EQ(Phone_Add(class_of<phone>), held < phone_list_size);
    EXPECT_EQ(Box_Add(1, plain), held < box_size);
  }
  Box_Add(0, apple);
  Box_Remove(0, 0);
  EXPECT_EQ(Box_GetNumber(0), 0);
  EXPECT_EQ(Box_GetNumber(1), box_size);
  EXPECT_EQ(Item_GetWeapon(), find_class("item_stick"));
}

TEST_F(Inventory, KindsActThroughInstancesThatDoNotStay) {
  Item_Add(plain);
  Item_Add(apple);
  EXPECT_EQ(Item_GetName(crab_apple), "Apple");
  EXPECT_EQ(Item_GetName(class_of<phone>), "");
  EXPECT_FALSE(Item_CallEvent(apple, ItemEvent::drop, inventory_size));
  EXPECT_TRUE(Item_CallEvent(apple, ItemEvent::drop, 1));
  EXPECT_TRUE(Phone_CallEvent(class_of<phone>, PhoneEvent::call));
  EXPECT_EQ(pockets(), Kinds{plain});
  EXPECT_FALSE(any<item>() || any<phone>());
}

TEST_F(Inventory, TextsKeepNamesOutOfTheMarkup) {
  // The name is escaped twice: a&` first becomes a\&\` as markup, and then its backslashes and
  // backtick are escaped again for the quoted definition.
  EXPECT_EQ(Item_GetTextEquip("a&`"),
            R"({define `ITEM` `a\\&\\\``}* You equiped the {insert ITEM}.)");
  // The lone byte and the cut-off pair are both broken UTF-8, and each gives one replacement
  // character.
  EXPECT_EQ(escape_markup("\xE4{end}\xE5\xA5"), "\uFFFD\\{end\\}\uFFFD");
  EXPECT_EQ(Item_GetTextHeal(10), "&{define `HP` 10}* Your HP was maxed out.");
  Player_Hurt(1);
  EXPECT_EQ(Item_GetTextHeal(10, false), "{define `HP` 10}* You recovered {insert HP} HP!");
}

}  // namespace
