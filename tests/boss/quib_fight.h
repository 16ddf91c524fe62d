// A fixture that fights the boss through the real frame loop.
#pragma once

#include "battle/controller/battle_script.h"
#include "battle/encounter/encounter.h"
#include "battle/widgets/battle_button.h"
#include "boss/quib/battle_enemy_quib.h"
#include "core/globals.h"
#include "support/game_test.h"

class QuibFight : public GameTest {
 protected:
  /// Up to the first frame of the opening turn. The player cannot die.
  void begin_fight() {
    global().debug = true;
    enter_empty_room();
    Encounter_Start(quib_encounter, {.animation = false});
    run_until([] { return any<battle_turn>(); }, 10);
  }

  /// Cuts the opening short, and stops in the first frame of the menu before that turn.
  void open_menu_before_turn(int number) {
    begin_fight();
    confirm_until([] { return the<battle_turn>().time > 0; });
    Battle_SetTurnNumber(number - 1);
    Battle_EndTurn();
    run_until([] { return Battle_GetState() == BattleState::menu; });
  }

  /// Stops with the turn's first bubble up.
  void prepare_turn(int number) {
    open_menu_before_turn(number);
    Battle_SetState(BattleState::preparation);
  }

  /// Reads the turn's lines, and stops in its first counted frame.
  void start_turn(int number) {
    prepare_turn(number);
    confirm_until([] { return time() > 0; });
  }

  void run_to(int frame) { run(frame - time()); }

  static int time() { return the<battle_turn>().time; }

  /// Pages through texts until the condition holds.
  void confirm_until(const std::function<bool()>& done) {
    bool down = false;
    run_until([&] {
      if (done()) return true;
      input().report_key(Key::z, down = !down);
      return false;
    });
    release(Key::z);
  }

  /// Opens the command's list, wherever its button stands.
  void choose(const battle_button& command) {
    Battle_SetMenuChoiceButton(command._button_slot);
    tap(Key::z);
  }
};
