/*
 * Steps the FIGHT command from aim to animation to damage display, and guards the values that go
 * with them. Each ending function checks that its own menu is open before it moves on, and the
 * last one closes the menu through Battle_EndMenu.
 */
#include "battle/controller/fight_sequence.h"

#include "battle/controller/battle.h"
#include "core/globals.h"

namespace {

bool set_stage_time(BattleMenu stage, int battle::*time, int frames) {
  const BattleMenu menu = Battle_GetMenu();
  // Menus compare in enum order: the animation time is accepted in 2 and 3 but refused in 4. The
  // sequence test keeps out lower menus such as the buttons, 0.
  const bool is_to_come = is_fight_sequence(menu) && menu <= stage;
  return is_to_come && frames >= endless_time && store_in_battle(time, frames);
}

}  // namespace

int Battle_GetMenuFightDamage() { return the<battle>()._menu_fight_damage; }
bool Battle_SetMenuFightDamage(int damage) {
  return damage >= fight_missed && store_in_battle(&battle::_menu_fight_damage, damage);
}

int Battle_GetMenuFightAnimTime() { return the<battle>()._menu_fight_anim_time; }
bool Battle_SetMenuFightAnimTime(int frames) {
  return set_stage_time(BattleMenu::fight_anim, &battle::_menu_fight_anim_time, frames);
}

int Battle_GetMenuFightDamageTime() { return the<battle>()._menu_fight_damage_time; }
bool Battle_SetMenuFightDamageTime(int frames) {
  return set_stage_time(BattleMenu::fight_damage, &battle::_menu_fight_damage_time, frames);
}

bool Battle_EndMenuFightAim() {
  return Battle_GetMenu() == BattleMenu::fight_aim && Battle_SetMenu(BattleMenu::fight_anim);
}

bool Battle_EndMenuFightAnim() {
  if (Battle_GetMenu() != BattleMenu::fight_anim) return false;
  // Has to come before the menu changes, since the setter refuses this time once the damage
  // display is open.
  Battle_SetMenuFightAnimTime(0);
  return Battle_SetMenu(BattleMenu::fight_damage);
}

bool Battle_EndMenuFightDamage() {
  if (Battle_GetMenu() != BattleMenu::fight_damage) return false;
  Battle_EndMenu();
  return true;
}

ClassRef Battle_GetMenuFightPanel() { return global().Panel; }
void Battle_SetMenuFightPanel(ClassRef panel) { global().Panel = panel; }
