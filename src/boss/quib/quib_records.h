// The tally of fights against Quib, kept in "quib_in_battle.sav" as one number a line.
#pragma once

struct QuibRecords {
  double _dead_time_quib = 0;
  double _win_time_quib = 0;
};

QuibRecords& quib_records();

/// False when the file could not be written; it then holds what it held.
[[nodiscard]] bool Save_QuibInBattle();
/// A missing or damaged file changes nothing.
void Read_QuibInBattle();
