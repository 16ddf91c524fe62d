/*
 * Registers the Quib encounter: the first enemy place stays empty, Quib takes the second, and
 * fleeing is switched off.
 */
#include "game/encounter_table.h"

#include "battle/encounter/encounter.h"
#include "boss/lines/menu_lines.h"
#include "boss/quib/battle_enemy_quib.h"

void Encounter_Custom() {
  // No music: the fight plays its own.
  Encounter_Set(quib_encounter, {.enemies = {nullptr, class_of<battle_enemy_quib>},
                                 .menu_dialog = std::string(encounter_flavour),
                                 .menu_mercy_flee_enabled = false});
}
