#pragma once

/// Lets markup call the battle's functions: {script `Battle_SetTurnNumber` 3}.
void add_battle_scripts();
