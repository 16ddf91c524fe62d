/*
 * Writes the starting state of the player, the pockets, the equipment and the battle return flags.
 * The world hands this function to Flag_Init, and afterwards sets the player's name from
 * global().name.
 */
#include "game/new_game.h"

#include "battle/fight/battle_menu_fight_knife.h"
#include "core/flags/flags.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "items/equipment.h"

namespace {

constexpr int no_landmark = -4;
constexpr int keep_facing = -1;

void empty_pockets() {
  const Flag first_item = StaticFlag::first_item;
  for (int position = 0; position < inventory_size; ++position) {
    // The item flags lie in consecutive slots: position 3 is the slot three after first_item.
    Flag_SetClass({first_item.type, first_item.slot + position}, nullptr);
  }
}

}  // namespace

void write_new_game_defaults() {
  Player_SetName("PLAYER");
  Player_LvUp(1);
  // Reads the maximum after the level is set, so the order of these two calls matters.
  Player_SetHp(Player_GetHpMax());
  Player_SetSpd(2);
  Player_SetInv(40);
  Flag_SetClass(StaticFlag::fight_panel, class_of<battle_menu_fight_knife>);
  empty_pockets();
  Item_SetWeapon(class_of<item_stick>);
  Item_SetArmor(class_of<item_bandage>);

  Flag_SetRoom(TempFlag::battle_return_room, {});
  Flag_Set(TempFlag::warp_landmark, no_landmark);
  Flag_Set(TempFlag::warp_direction, keep_facing);
}
