#pragma once

#include "core/input/actions.h"
#include "support/game_test.h"
#include "text/text_typer.h"

class TextTest : public GameTest {
 protected:
  TextTest() { enter_empty_room(); }

  /// A typer at 100, 200, after its first frame.
  Ref<text_typer> type(const std::string& markup) {
    const Ref<text_typer> typer = TextTyper_Add(100, 200, markup);
    run();
    return typer;
  }

  /// Runs one frame with the action pressed.
  void press(InputAction action) {
    Input_SetStateOverride(action, InputState::pressed);
    run();
    Input_RemoveStateOverride(action);
  }

  static std::string letters(const Ref<text_typer>& typer) {
    std::string joined;
    for (const auto& glyph : typer->_list_inst) joined += glyph->text;
    return joined;
  }
};
