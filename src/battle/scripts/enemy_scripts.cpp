/*
 * Registers the enemy and encounter functions for markup. The slot functions go through typed
 * rows, while the two encounter functions read the raw arguments themselves, straight into the
 * struct they pass on, so that an optional value left out keeps the struct's default.
 */
#include "battle/controller/battle_script.h"
#include "battle/encounter/encounter.h"
#include "battle/scripts/script_rows.h"

template <>
struct ScriptEnum<EnemyEvent> : ScriptEnumRange<EnemyEvent::placed, EnemyEvent::back_to_menu> {};

namespace {

void add_slot_scripts(ScriptTable& scripts) {
  scripts.add("Battle_SetEnemy", [](ClassRef type, int slot) { Battle_SetEnemy(type, slot); });
  scripts.add("Battle_RemoveEnemy", Battle_RemoveEnemy);
  scripts.add("Battle_CallEnemyEvent", [](EnemyEvent event, std::optional<int> slot) {
    // Without a slot the event goes to every enemy.
    Battle_CallEnemyEvent(event, slot.value_or(every_enemy));
  });
  scripts.add("Battle_SetEnemyName", Battle_SetEnemyName);
  scripts.add("Battle_SetEnemyDEF", Battle_SetEnemyDEF);
  scripts.add("Battle_SetEnemyActionNumber", Battle_SetEnemyActionNumber);
  scripts.add("Battle_SetEnemyActionName", Battle_SetEnemyActionName);
  scripts.add("Battle_SetEnemyCenterPos", Battle_SetEnemyCenterPos);
  scripts.add("Battle_SetEnemySpareable", Battle_SetEnemySpareable);
  scripts.add("Battle_RewardExp", Battle_RewardExp);
  scripts.add("Battle_RewardGold", Battle_RewardGold);
}

void set_encounter(const Arguments& arguments) {
  int id = 0;
  Encounter encounter;
  // Names exactly three elements, so a change in the number of enemies stops the build here.
  auto& [first, second, third] = encounter.enemies;
  ScriptArguments read(arguments);
  // Reading order is argument order: five required values, then up to six optional ones.
  read(id, first, second, third, encounter.menu_dialog);
  read.optional(encounter.bgm, encounter.menu_mercy_flee_enabled, encounter.pause_bgm,
                encounter.quick, encounter.soul_x, encounter.soul_y);
  // Nothing is stored unless the reader reports that it is done.
  if (read.done()) Encounter_Set(id, std::move(encounter));
}

void start_encounter(const Arguments& arguments) {
  int id = 0;
  EncounterEntrance entrance;
  ScriptArguments read(arguments);
  read(id).optional(entrance.animation, entrance.exclamation);
  if (read.done()) Encounter_Start(id, entrance);
}

}  // namespace

void add_enemy_scripts(ScriptTable& scripts) {
  add_slot_scripts(scripts);
  scripts.add("Encounter_Set", set_encounter);
  scripts.add("Encounter_Start", start_encounter);
}
