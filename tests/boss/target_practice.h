#pragma once

#include <gmock/gmock.h>

#include "battle/arena/battle_board.h"
#include "battle/controller/battle_script.h"
#include "battle/encounter/encounter.h"
#include "battle/soul/battle_soul_red.h"
#include "boss/bullets/makers.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "support/game_test.h"

/// An endless turn without an attack. The arena runs from x 160 to 480 and from y 255 to 385, and
/// the soul stays in its middle whatever is held.
class TargetPractice : public GameTest {
 protected:
  TargetPractice() { begin_turn(); }

  void meet(ClassRef enemy) {
    constexpr int encounter = 90;
    enter_empty_room();
    Encounter_Set(encounter, {.enemies = {nullptr, enemy}});
    Encounter_Start(encounter);
    run_until([] { return any<battle_board>(); }, 2);
    run();
  }

  void begin_turn() {
    meet(class_of<battle_enemy>);
    Battle_SetMenu(BattleMenu::closed);
    Battle_SetState(BattleState::turn);
    Battle_SetTurnTime(endless_time);
    Battle_SetBoardSize({65, 65, 160, 160, 0});
    Battle_SetSoul(class_of<battle_soul_red>);
    soul().move_to({320, 320});
    soul().moveable = false;
    Player_SetHpMax(500);
    Player_SetHp(400);
    run(2);
  }

  /// What hits take off in that many frames, leaving aside the drain of KR.
  double damage_in(int frames) {
    const double before = global().damaged;
    run(frames);
    return global().damaged - before;
  }

  template <class T>
  int frames_until_none() {
    return run_until([] { return !any<T>(); }, 1000);
  }

  static battle_board& board() { return the<battle_board>(); }
  static battle_soul& soul() { return the<battle_soul>(); }
};
