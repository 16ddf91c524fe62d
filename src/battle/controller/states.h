// A battle goes round menu, dialog, preparation, turn, returning and back to the menu.
#pragma once

enum class BattleState {
  not_started = -1,
  menu = 0,         ///< The player chooses a command.
  dialog = 1,       ///< The box shows what the command brought about.
  preparation = 2,  ///< The enemy speaks and the arena takes the turn's shape.
  turn = 3,         ///< The enemy attacks.
  returning = 4,    ///< The arena goes back to the menu's shape.
  ended = 5,        ///< The last text is showing.
};

/// As a turn time, or the time of a FIGHT stage: it lasts until somebody ends it.
inline constexpr int endless_time = -1;

BattleState Battle_GetState();
/// Enters a state, with everything that its entry does.
bool Battle_SetState(BattleState state);

/// Entering a state stores its usual successor, which an enemy or a turn may then replace.
BattleState Battle_GetNextState();
void Battle_SetNextState(BattleState state);
bool Battle_GotoNextState();

// Each ends its own state and enters the next; in any other state it answers false.
bool Battle_EndDialog();
bool Battle_EndTurnPreparation();
bool Battle_EndTurn();

/// Goes back to the room where the encounter began, if there is one.
void Battle_End();

/// The number of turns that have ended.
int Battle_GetTurnNumber();
bool Battle_SetTurnNumber(int number);
/// The frames left in the turn state, or `endless_time`.
int Battle_GetTurnTime();
bool Battle_SetTurnTime(int frames);

// Whoever clears one of these must end that state.
bool Battle_IsDialogAutoEnd();
bool Battle_SetDialogAutoEnd(bool ends);
bool Battle_IsTurnPreparationAutoEnd();
bool Battle_SetTurnPreparationAutoEnd(bool ends);
