// Keeps the globals `_dead_time_quib` and `_win_time_quib` in "quib_in_battle.sav", one a line.
#pragma once

/// False when the file could not be written; it then holds what it held.
[[nodiscard]] bool Save_QuibInBattle();
/// A missing or damaged file changes nothing.
void Read_QuibInBattle();
