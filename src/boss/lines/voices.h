// How Quib sounds. A line of his is a `QuibLine` in one of the files beside this one, and is listed
// in tests/boss/lines_test.cpp, which measures it against its bubble. The usual bubble holds four
// lines of eleven ideographs.
#pragma once

#include <string_view>

#include "battle/overlays/battle_dialog_enemy.h"

inline constexpr std::string_view usual_voice =
    "{font 3}{skippable true}{space_x 2}{space_y 2}{speed 6}{voice 3}";

/// Opens with a slow ellipsis; the line goes on with "{speed 6}".
inline constexpr std::string_view halting_voice =
    "{font 3}{skippable true}{space_x 2}{space_y 2}{speed 15}{voice 3}";

struct QuibLine {
  std::string_view text;
  std::string_view voice = usual_voice;
  BubbleTemplate bubble = BubbleTemplate::wide_right;
};
