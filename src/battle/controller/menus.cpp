/*
 * Holds the open menu and the choices made in it, and turns the final choice into an action.
 * Battle_SetMenu stores the menu, fills its page and then tells the enemies and the fight panels,
 * so listeners find the page already built. Battle_EndMenu closes the menu, carries out the
 * command, lets the enemies react and only then moves the battle on. Choices stay stored between
 * menus, so the chosen button decides which of them counts.
 */
#include "battle/controller/menus.h"

#include "battle/controller/battle.h"
#include "battle/controller/item_list.h"
#include "battle/controller/menu_cursor.h"
#include "battle/controller/menu_pages.h"
#include "battle/controller/outcome.h"
#include "battle/fight/battle_menu_fight.h"
#include "battle/widgets/battle_button.h"
#include "core/inventory/inventory.h"

namespace {

void tell(Notify notify, EnemyEvent event) {
  if (notify == Notify::enemies) Battle_CallEnemyEvent(event);
}

void tell_fight_panels(void (battle_menu_fight::*handler)()) {
  for (auto& panel : all<battle_menu_fight>()) (panel.*handler)();
}

bool choose(int battle::*choice, int value, int count, Notify notify) {
  if (!is_index(value, count) || !store_in_battle(choice, value)) return false;
  tell(notify, EnemyEvent::choice_changed);
  return true;
}

// The button has to be tested too, because the MERCY choice keeps its value while another command
// is used.
bool is_flee_chosen() {
  return the<battle_button_mercy>().is_chosen() && Battle_GetMenuChoiceMercy() == mercy_flee_line;
}

void carry_out_command(battle& controller) {
  if (the<battle_button_item>().is_chosen()) {
    const int slot = controller._menu_choice_item;
    // Noted before the event, so the use handler can already ask for it, and the record stays even
    // if the item leaves its slot.
    controller._menu_item_used_last = Item_Get(slot);
    Item_CallEvent(controller._menu_item_used_last, ItemEvent::use, slot);
  }
  if (the<battle_button_fight>().is_chosen()) tell_fight_panels(&battle_menu_fight::on_menu_ended);
  if (is_flee_chosen()) {
    // While Flee is disabled no roll is made and the result is false.
    controller._menu_fleeable = controller._menu_mercy_flee_enabled && roll_flight();
  }
}

}  // namespace

BattleMenu Battle_GetMenu() { return the<battle>()._menu; }

bool Battle_SetMenu(BattleMenu menu, Notify notify) {
  if (!store_in_battle(&battle::_menu, menu)) return false;
  show_menu_page(the<battle>());
  tell(notify, EnemyEvent::menu_changed);
  if (menu == BattleMenu::fight_anim) tell_fight_panels(&battle_menu_fight::on_attack_began);
  if (menu == BattleMenu::fight_damage) tell_fight_panels(&battle_menu_fight::on_damage_shown);
  return true;
}

bool Battle_EndMenu() {
  if (Battle_GetState() != BattleState::menu) return false;
  // The enemies are not told of this change; they hear choice_confirmed below, once the command
  // has been carried out.
  Battle_SetMenu(BattleMenu::closed, Notify::nobody);
  stop_cursor();
  carry_out_command(the<battle>());
  Battle_CallEnemyEvent(EnemyEvent::choice_confirmed);

  if (Battle_GetEnemyNumber() == 0) return true;  // The controller declares the victory.
  // Read after the event, so an enemy that called Battle_SetFleeable in its handler has the last
  // word over the roll.
  if (is_flee_chosen() && Battle_IsFleeable()) {
    flee_battle();
  } else {
    Battle_GotoNextState();
  }
  return true;
}

std::string Battle_GetMenuDialog() { return the<battle>()._menu_dialog; }
// Only stores the text; the box shows it when the buttons menu is next opened.
bool Battle_SetMenuDialog(std::string text) {
  return store_in_battle(&battle::_menu_dialog, std::move(text));
}

int Battle_GetMenuChoiceButton() { return the<battle>()._menu_choice_button; }
bool Battle_SetMenuChoiceButton(int position, Notify notify) {
  return choose(&battle::_menu_choice_button, position, button_slot_count, notify);
}

int Battle_GetMenuChoiceEnemy() { return the<battle>()._menu_choice_enemy; }
bool Battle_SetMenuChoiceEnemy(int row, Notify notify) {
  return choose(&battle::_menu_choice_enemy, row, Battle_GetEnemyNumber(), notify);
}

int chosen_enemy_slot() {
  return Battle_ConvertMenuChoiceEnemyToEnemySlot(Battle_GetMenuChoiceEnemy());
}

int Battle_GetMenuChoiceAction() { return the<battle>()._menu_choice_action; }
// The limit is six, whatever the enemy's own number of actions. A choice of 4 with two actions is
// accepted here, and show_actions sets it to 0 when the page opens.
bool Battle_SetMenuChoiceAction(int option, Notify notify) {
  return choose(&battle::_menu_choice_action, option, max_enemy_actions, notify);
}

int Battle_GetMenuChoiceItem() { return the<battle>()._menu_choice_item; }
// The list is typed anew from the window's first line, so it jumps instead of sliding. Opening the
// ITEM menu chooses slot 0 again, so call this afterwards.
bool Battle_SetMenuChoiceItem(int slot, Notify notify) {
  if (!any<battle>() || !is_index(slot, Item_GetNumber())) return false;
  point_at_item(the<battle>(), slot);
  type_item_list(the<battle>());
  tell(notify, EnemyEvent::choice_changed);
  return true;
}

int Battle_GetMenuChoiceMercy() { return the<battle>()._menu_choice_mercy; }
bool Battle_SetMenuChoiceMercy(int line, Notify notify) {
  // Flee's line counts even while Flee is disabled; show_mercy puts such a choice back to 0 when
  // the page opens.
  const int count = Battle_IsMenuChoiceMercyOverride() ? Battle_GetMenuChoiceMercyOverrideNumber()
                                                       : mercy_flee_line + 1;
  return choose(&battle::_menu_choice_mercy, line, count, notify);
}

ClassRef Battle_GetMenuItemUsedLast() { return the<battle>()._menu_item_used_last; }

bool Battle_IsMenuChoiceMercyOverride() { return the<battle>()._menu_choice_mercy_override; }
bool Battle_SetMenuChoiceMercyOverride(bool overridden) {
  return store_in_battle(&battle::_menu_choice_mercy_override, overridden);
}

int Battle_GetMenuChoiceMercyOverrideNumber() {
  return the<battle>()._menu_choice_mercy_override_number;
}
bool Battle_SetMenuChoiceMercyOverrideNumber(int count) {
  return count >= 1 && count <= max_mercy_lines &&
         store_in_battle(&battle::_menu_choice_mercy_override_number, count);
}

std::string Battle_GetMenuChoiceMercyOverrideName(int line) {
  if (!is_index(line, max_mercy_lines)) return "";
  return the<battle>()._menu_choice_mercy_override_name[line];
}
// Lines beyond the set number can be named in advance; they are listed when a page is built with a
// number that covers them.
bool Battle_SetMenuChoiceMercyOverrideName(int line, std::string text) {
  if (!any<battle>() || !is_index(line, max_mercy_lines)) return false;
  the<battle>()._menu_choice_mercy_override_name[line] = std::move(text);
  return true;
}

bool Battle_IsMenuMercyFleeEnabled() { return the<battle>()._menu_mercy_flee_enabled; }
bool Battle_SetMenuMercyFleeEnabled(bool enabled) {
  return store_in_battle(&battle::_menu_mercy_flee_enabled, enabled);
}

bool Battle_IsFleeable() { return the<battle>()._menu_fleeable; }
// A value set before the command is carried out is lost if Flee is chosen, because the roll
// overwrites it.
bool Battle_SetFleeable(bool fleeable) {
  return store_in_battle(&battle::_menu_fleeable, fleeable);
}
