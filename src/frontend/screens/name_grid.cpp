/*
 * Moves the naming cursor through a grid of 52 letters and the row of commands under it. Letters 0
 * to 25 are the capitals and 26 to 51 the small ones, each set in rows of seven whose last holds
 * five. A vertical step that leaves the grid enters the commands, and a vertical step from there
 * returns to the top or the foot of the grid.
 */
#include "frontend/screens/name_grid.h"

#include <algorithm>
#include <array>

namespace {

constexpr int columns = 7;
constexpr int alphabet_size = 26;
constexpr int letter_count = 2 * alphabet_size;
constexpr int short_row = alphabet_size % columns;

/// The first column over each command.
constexpr std::array command_columns{0, 2, 5};

int column_of(int letter) { return letter % alphabet_size % columns; }

/// The lowest capital of a column: the last row is too short to reach them all.
int foot_of(int column) {
  // Column 0 ends at 26 - 5 + 0 = 21. The last row doesn't reach column 6, which ends a row
  // higher, at 21 + 6 - 7 = 20.
  return alphabet_size - short_row + column - (column < short_row ? 0 : columns);
}

// For column 4 the first larger entry is 5, at index 2, so the command is 1. The leading 0 keeps
// the result from going negative.
NamingCommand command_under(int column) {
  const auto next = std::ranges::upper_bound(command_columns, column);
  return static_cast<NamingCommand>(next - command_columns.begin() - 1);
}

/// Outside 0 to 51 where the step leaves the grid.
int letter_above(int letter) {
  // Letter 31 heads column 5 of the small letters, so up goes to foot_of(5) = 19; plain 31 - 7 =
  // 24 would land in column 3.
  const bool tops_small_letters = letter == alphabet_size + column_of(letter);
  return tops_small_letters ? foot_of(column_of(letter)) : letter - columns;
}

int letter_below(int letter) {
  const bool ends_capitals = letter == foot_of(column_of(letter));
  return ends_capitals ? alphabet_size + column_of(letter) : letter + columns;
}

NamingCursor moved_in_grid(NamingCursor cursor, InputAction direction) {
  if (direction == InputAction::left || direction == InputAction::right) {
    const int step = direction == InputAction::right ? 1 : -1;
    // Sideways steps run on past the row ends, from 6 to 7 and from 25 to 26, and stop at 0 and
    // 51.
    cursor.letter = std::clamp(cursor.letter + step, 0, letter_count - 1);
    return cursor;
  }
  const int next =
      direction == InputAction::up ? letter_above(cursor.letter) : letter_below(cursor.letter);
  if (next >= 0 && next < letter_count) {
    cursor.letter = next;
  } else {
    cursor.area = NamingArea::commands;
    cursor.command = command_under(column_of(cursor.letter));
  }
  return cursor;
}

NamingCursor moved_among_commands(NamingCursor cursor, InputAction direction) {
  const int command = static_cast<int>(cursor.command);
  if (direction == InputAction::left || direction == InputAction::right) {
    const int step = direction == InputAction::right ? 1 : -1;
    const int last = static_cast<int>(NamingCommand::done);
    cursor.command = static_cast<NamingCommand>(std::clamp(command + step, 0, last));
    return cursor;
  }
  const int column = command_columns.at(command);
  cursor.area = NamingArea::grid;
  // From the command at column 2, up gives 26 + 23 = 49 and down gives 2.
  cursor.letter = direction == InputAction::up ? alphabet_size + foot_of(column) : column;
  return cursor;
}

}  // namespace

NamingCursor moved(NamingCursor cursor, InputAction direction) {
  return cursor.area == NamingArea::grid ? moved_in_grid(cursor, direction)
                                         : moved_among_commands(cursor, direction);
}
