/*
 * Implements the starting gear and two pieces that replace it. Using the ribbon or the knife swaps
 * it with whatever is worn or held: the old piece goes into the slot the new one came from, and
 * only then is the new one recorded as equipped, with its bonus. The bandage heals and is used up,
 * while the stick only shows a text.
 */
#include "items/equipment.h"

#include "assets/sounds.h"
#include "core/inventory/inventory.h"
#include "core/inventory/item_texts.h"
#include "core/player/player.h"
#include "platform/audio/audio.h"
#include "text/dialog_queue.h"

DEFINE_CLASS(item_bandage);
DEFINE_CLASS(item_stick);
DEFINE_CLASS(item_faded_ribbon);
DEFINE_CLASS(item_toy_knife);

namespace {

// The info texts below spell out these numbers by hand, as 10 HP, DF 3 and AT 3, so a change here
// needs one there too.
constexpr double bandage_heal = 10;
constexpr double ribbon_def = 3;
constexpr double knife_atk = 3;

void name(item& kind, const char* full, const char* brief) {
  kind._name = full;
  kind._name_short = kind._name_short_serious = brief;
}

/// What was worn or held until now takes the new piece's place in the inventory.
void swap_for(const item& piece, ClassRef taken_off) {
  Dialog_Say(Item_GetTextEquip(piece._name));
  Item_Set(piece._item_slot, taken_off);
  audio().play(snd_item_equip);
}

}  // namespace

void item_bandage::on_create() { name(*this, "Bandage", "Bandage"); }

void item_bandage::on_use() {
  Dialog_Say("* You tied the bandage on again." + Item_GetTextHeal(bandage_heal));
  Player_Heal(bandage_heal);
  Item_Remove(_item_slot);
  audio().play(snd_item_heal);
  Parent::on_use();
}

void item_bandage::on_info() {
  Dialog_Say("* Bandage - Heals 10 HP&* Washed and wound more times&  than you can count.");
  Parent::on_info();
}

void item_stick::on_create() { name(*this, "Stick", "Stick"); }

void item_stick::on_use() {
  Dialog_Say("* You flung the stick far away.{sleep 20}&* Then you went and fetched it.");
  Parent::on_use();
}

void item_stick::on_info() {
  Dialog_Say("* Stick - Weapon AT 0&* The bark is its only armor.");
  Parent::on_info();
}

void item_faded_ribbon::on_create() { name(*this, "Faded Ribbon", "Ribbon"); }

void item_faded_ribbon::on_use() {
  // The worn armor must be read before Item_SetArmor replaces it. With the bandage worn and the
  // ribbon in slot 2, slot 2 ends up with the bandage, and the ribbon is worn for 3 defence.
  swap_for(*this, Item_GetArmor());
  Item_SetArmor(&info);
  Player_SetDefItem(ribbon_def);
  Parent::on_use();
}

void item_faded_ribbon::on_info() {
  Dialog_Say(
      "* Faded Ribbon - Armor DF 3&* Look this charming,{sleep 20} and foes&  will pull their "
      "punches.");
  Parent::on_info();
}

void item_toy_knife::on_create() { name(*this, "Toy Knife", "Toy Knife"); }

void item_toy_knife::on_use() {
  swap_for(*this, Item_GetWeapon());
  Item_SetWeapon(&info);
  Player_SetAtkItem(knife_atk);
  Parent::on_use();
}

void item_toy_knife::on_info() {
  Dialog_Say(
      "* Toy Knife - Weapon AT 3&* Plastic from hilt to tip.&* No stall sells these any more.");
  Parent::on_info();
}
