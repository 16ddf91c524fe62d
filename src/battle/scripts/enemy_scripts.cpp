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

void set_encounter(int id, ClassRef first, ClassRef second, ClassRef third, std::string menu_dialog,
                   std::optional<Sound> bgm, std::optional<bool> flee,
                   std::optional<bool> pause_bgm, std::optional<bool> quick,
                   std::optional<double> soul_x, std::optional<double> soul_y) {
  Encounter encounter{.enemies = {first, second, third}, .menu_dialog = std::move(menu_dialog)};
  encounter.bgm = bgm.value_or(encounter.bgm);
  encounter.menu_mercy_flee_enabled = flee.value_or(encounter.menu_mercy_flee_enabled);
  encounter.pause_bgm = pause_bgm.value_or(encounter.pause_bgm);
  encounter.quick = quick.value_or(encounter.quick);
  encounter.soul_x = soul_x.value_or(encounter.soul_x);
  encounter.soul_y = soul_y.value_or(encounter.soul_y);
  Encounter_Set(id, std::move(encounter));
}

void start_encounter(int id, std::optional<bool> animation, std::optional<bool> exclamation) {
  EncounterEntrance entrance;
  entrance.animation = animation.value_or(entrance.animation);
  entrance.exclamation = exclamation.value_or(entrance.exclamation);
  Encounter_Start(id, entrance);
}

}  // namespace

void add_enemy_scripts(ScriptTable& scripts) {
  add_slot_scripts(scripts);
  scripts.add("Encounter_Set", set_encounter);
  scripts.add("Encounter_Start", start_encounter);
}
