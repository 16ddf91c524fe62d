#include "game/encounter_table.h"

#include "battle/encounter/encounter.h"

void Encounter_Custom() {}
