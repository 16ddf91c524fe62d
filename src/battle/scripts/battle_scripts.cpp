/*
 * Fills the typer's script table with the controller, enemy and arena groups.
 */
#include "battle/scripts/battle_scripts.h"

#include "battle/scripts/script_rows.h"

void add_battle_scripts() {
  ScriptTable& scripts = typer_scripts();
  add_controller_scripts(scripts);
  add_enemy_scripts(scripts);
  add_arena_scripts(scripts);
}
