/*
 * Fills the typer's script table with the attack makers and the two record scripts.
 */
#include "boss/scripts/boss_scripts.h"

#include "boss/quib/quib_records.h"
#include "boss/scripts/script_rows.h"

void add_boss_scripts() {
  ScriptTable& scripts = typer_scripts();
  add_bone_scripts(scripts);
  add_bone_figure_scripts(scripts);
  add_blaster_scripts(scripts);
  // The result is dropped explicitly because the function is `nodiscard`; markup is not told of a
  // failed write.
  scripts.add("Save_QuibInBattle", [] { static_cast<void>(Save_QuibInBattle()); });
  scripts.add("Read_QuibInBattle", Read_QuibInBattle);
}
