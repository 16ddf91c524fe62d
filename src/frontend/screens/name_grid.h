// The naming screen's letters, the commands under them, and the cursor's way among both.
//
//   A B C D E F G     0 to 6
//   H I J K L M N     7 to 13
//   O P Q R S T U    14 to 20
//   V W X Y Z        21 to 25, and the small letters likewise from 26
//
//   quit  backspace  done
#pragma once

#include <string_view>

#include "core/input/actions.h"

inline constexpr std::string_view name_grid_markup =
    "{font 0}{effect 0}{space_x 24}{space_y -2}ABCDEFG&HIJKLMN&OPQRSTU&VWXYZ"
    "{space_y -7}&&{space_y -2}abcdefg&hijklmn&opqrstu&vwxyz";

enum class NamingArea { grid, commands };
enum class NamingCommand { quit, backspace, done };

struct NamingCursor {
  NamingArea area = NamingArea::grid;
  int letter = 0;
  NamingCommand command = NamingCommand::quit;
};

/// Where one press of a direction takes the cursor.
NamingCursor moved(NamingCursor cursor, InputAction direction);
