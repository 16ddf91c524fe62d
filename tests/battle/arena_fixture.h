#pragma once

#include <ostream>

#include "battle/arena/battle_board.h"
#include "battle/soul/battle_soul.h"
#include "sparring.h"

inline void PrintTo(Vec2 point, std::ostream* out) { *out << point.x << ", " << point.y; }

MATCHER_P2(IsAt, x, y, "") { return nearly_equal(arg.x, x) && nearly_equal(arg.y, y); }

/// An endless turn without an attack, in the arena of the menus: x 37 to 603, y 255 to 385.
class ArenaTest : public SparringTest {
 protected:
  ArenaTest() { begin_turn(); }

  void begin_turn() {
    begin_battle();
    Battle_SetMenu(BattleMenu::closed);
    Battle_SetState(BattleState::turn);
    Battle_SetTurnTime(endless_time);
    place_soul<battle_soul>({320, 320});
  }

  template <class Mode>
  static Mode& place_soul(Vec2 at) {
    Battle_SetSoul(class_of<Mode>);
    soul().move_to(at);
    return the<Mode>();
  }

  /// Holds keys for some frames, and lets go without running another.
  void push(std::initializer_list<Key> keys, int frames = 1) {
    for (const Key key : keys) hold(key);
    run(frames);
    for (const Key key : keys) release(key);
  }

  static battle_board& board() { return the<battle_board>(); }
  static battle_soul& soul() { return the<battle_soul>(); }
};
