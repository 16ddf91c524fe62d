// What every turn of the boss is made from. A turn needs no wiring: Quib finds its class by name.
#pragma once

#include "assets/sounds.h"
#include "battle/arena/battle_board.h"
#include "battle/controller/battle_script.h"
#include "battle/soul/battle_soul_blue.h"
#include "battle/soul/battle_soul_red.h"
#include "battle/soul/battle_thrower.h"
#include "boss/lines/voices.h"
#include "boss/quib/battle_enemy_quib.h"
#include "boss/zoom.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

/// Where the bubble's spike points at Quib's mask.
inline constexpr Vec2 beside_quib{420, 150};

class boss_turn : public battle_turn {
  INSTANCE_CLASS(boss_turn, battle_turn);

 protected:
  static battle_board& arena() { return the<battle_board>(); }
  static battle_soul& soul() { return the<battle_soul>(); }

  static battle_dialog_enemy& say(const QuibLine& line, Vec2 place = beside_quib);

  // Each puts a fresh soul in the old one's place.
  static void make_soul_red() { Battle_SetSoul(class_of<battle_soul_red>); }
  static void make_soul_blue() { Battle_SetSoul(class_of<battle_soul_blue>); }

  /// The jolt of a heavy blow.
  static void shake_camera();
  /// The same, with its sound.
  static void thud();

  /// Sets the stage for a platform course: a wide arena with Quib on top, and a blue soul.
  static void prepare_course();
};
