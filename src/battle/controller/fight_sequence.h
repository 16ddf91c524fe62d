// FIGHT passes through three menus: the aim, the attack's animation and the damage display.
// The battle keeps no enemy HP: each enemy decides what the damage does to it.
#pragma once

#include "platform/scene/class_info.h"

/// The damage of an attack that was never struck.
inline constexpr int fight_missed = -1;

int Battle_GetMenuFightDamage();
bool Battle_SetMenuFightDamage(int damage);

// The frames left in a stage, or `endless_time`. Each can be set from the aim to its stage's end.
int Battle_GetMenuFightAnimTime();
bool Battle_SetMenuFightAnimTime(int frames);
int Battle_GetMenuFightDamageTime();
bool Battle_SetMenuFightDamageTime(int frames);

// Each ends its own stage; in any other menu it answers false.
bool Battle_EndMenuFightAim();
bool Battle_EndMenuFightAnim();
bool Battle_EndMenuFightDamage();

/// The kind of `battle_menu_fight` that the aim creates. It outlasts the battle.
ClassRef Battle_GetMenuFightPanel();
void Battle_SetMenuFightPanel(ClassRef panel);
