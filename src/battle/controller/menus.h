// The command menus of the menu state.
#pragma once

#include <string>

#include "platform/scene/class_info.h"

enum class BattleMenu {
  closed = -1,
  buttons = 0,
  fight_target = 1,
  fight_aim = 2,
  fight_anim = 3,
  fight_damage = 4,
  act_target = 5,
  act_options = 6,
  item = 7,
  mercy = 8,
};

/// Whether the fight panel has the stage in this menu, so that the soul is no cursor.
constexpr bool is_fight_sequence(BattleMenu menu) {
  return menu >= BattleMenu::fight_aim && menu <= BattleMenu::fight_damage;
}

inline constexpr int mercy_flee_line = 1;
inline constexpr int max_mercy_lines = 3;

/// Whether the enemies hear of a change.
enum class Notify : bool { nobody, enemies };

BattleMenu Battle_GetMenu();
/// Opens a menu and fills the box with it.
bool Battle_SetMenu(BattleMenu menu, Notify notify = Notify::enemies);
/// Carries out the chosen command and moves the battle on. Only in the menu state.
bool Battle_EndMenu();

/// The flavour text beside the command buttons.
std::string Battle_GetMenuDialog();
bool Battle_SetMenuDialog(std::string text);

// The choices. A setter refuses a value out of range.

/// A position in the command row. Which command stands there is the buttons' business.
int Battle_GetMenuChoiceButton();
bool Battle_SetMenuChoiceButton(int position, Notify notify = Notify::enemies);
/// A row among the living enemies, not a slot.
int Battle_GetMenuChoiceEnemy();
bool Battle_SetMenuChoiceEnemy(int row, Notify notify = Notify::enemies);
/// The slot of the enemy in that row, or -1.
int chosen_enemy_slot();
int Battle_GetMenuChoiceAction();
bool Battle_SetMenuChoiceAction(int option, Notify notify = Notify::enemies);
/// An inventory slot.
int Battle_GetMenuChoiceItem();
bool Battle_SetMenuChoiceItem(int slot, Notify notify = Notify::enemies);
int Battle_GetMenuChoiceMercy();
bool Battle_SetMenuChoiceMercy(int line, Notify notify = Notify::enemies);

ClassRef Battle_GetMenuItemUsedLast();

// One to three lines can stand in the MERCY menu in place of Spare and Flee.
bool Battle_IsMenuChoiceMercyOverride();
bool Battle_SetMenuChoiceMercyOverride(bool overridden);
int Battle_GetMenuChoiceMercyOverrideNumber();
bool Battle_SetMenuChoiceMercyOverrideNumber(int count);
std::string Battle_GetMenuChoiceMercyOverrideName(int line);
bool Battle_SetMenuChoiceMercyOverrideName(int line, std::string text);

bool Battle_IsMenuMercyFleeEnabled();
bool Battle_SetMenuMercyFleeEnabled(bool enabled);
/// The last flee roll. An enemy may overrule it when it hears that the choice was confirmed.
bool Battle_IsFleeable();
bool Battle_SetFleeable(bool fleeable);
