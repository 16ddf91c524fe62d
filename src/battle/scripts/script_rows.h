// The battle's rows of the script table, by what they reach.
#pragma once

#include "text/scripts/script_table.h"

/// States, turns, menus, the fight, the player's bonuses and the box.
void add_controller_scripts(ScriptTable& scripts);
/// Enemy slots, rewards and encounters.
void add_enemy_scripts(ScriptTable& scripts);
/// The arena and its pieces, the soul, its lines and platforms.
void add_arena_scripts(ScriptTable& scripts);
