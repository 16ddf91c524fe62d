/*
 * Heals the player by a fixed amount and removes the food from its slot. The base class does all
 * the work of eating; the kinds derived from it only fill in its fields on creation, after the
 * base has set the shared prices.
 */
#include "items/food.h"

#include "assets/sounds.h"
#include "core/globals.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "platform/audio/audio.h"
#include "text/dialog_queue.h"

DEFINE_CLASS(item_food, _heal, _counts_as_used);
DEFINE_CLASS(item_beef);
DEFINE_CLASS(item_burger);
DEFINE_CLASS(item_LH);
DEFINE_CLASS(item_pie);
DEFINE_CLASS(item_kro);

void item_food::on_create() {
  _price_buy = 20;
  _price_sell = 50;
}

void item_food::on_use() {
  Player_Heal(_heal, /*animated=*/true);
  audio().play(snd_item_heal);
  Item_Remove(_item_slot);
  if (_counts_as_used) ++global().use_item;
  Parent::on_use();
}

void item_food::on_info() {
  Dialog_Say(_info);
  Parent::on_info();
}

void item_food::describe(const std::string& name, int heal, const std::string& flavour) {
  _name = name;
  _heal = heal;
  _info = "* " + name + " - 回复 " + std::to_string(heal) + " HP&* " + flavour;
}

void item_beef::on_create() {
  Parent::on_create();
  describe("脸型牛排", 60, "厨师坚称，像谁纯属巧合。");
}

void item_burger::on_create() {
  Parent::on_create();
  describe("魅力汉堡", 27, "连芝麻都摆好了姿势。");
}

void item_LH::on_create() {
  Parent::on_create();
  describe("传说英雄", 40, "传说很长，三口就能吃完。");
}

void item_pie::on_create() {
  Parent::on_create();
  describe("奶油肉桂派", 99, "走了这么远的夜路，它还是温的。");
}

void item_kro::on_create() {
  Parent::on_create();
  // Filled in by hand because `describe` would put the heal into the text: this one calls itself
  // useless, yet heals 99 and leaves the count of used items alone.
  _name = "KRO";
  _heal = 99;
  _counts_as_used = false;
  _info =
      "* KRO - Useless&* Much like whoever built&  this engine.{pause}{clear}"
      "* Best throw it on the ground&  before anyone sees you&  holding it.";
}
