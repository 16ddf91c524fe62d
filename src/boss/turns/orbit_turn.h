#pragma once

#include "battle/arena/battle_board_extra_rect.h"
#include "boss/turns/boss_turn.h"

/// A turn fought under two spawner boxes: small pieces of arena that circle the main one on a wide
/// ellipse, and from which the bullets come.
class orbit_turn : public boss_turn {
  INSTANCE_CLASS(orbit_turn, boss_turn);

  using Box = battle_board_extra_rect;

  static constexpr Vec2 centre{320, 320};

  Ref<Box> a;  ///< Starts on the left.
  Ref<Box> b;  ///< Starts on the right.

  // How far round each box has come, and its degrees a frame.
  double art = 0;
  double brt = 0;
  double ars = 0;
  double brs = 0;
  bool rr = false;  ///< The boxes circle clockwise.

  /// Takes the platforms and the boxes with it.
  void on_turn_ended() override;

 protected:
  void slide_boxes_in();
  /// Sets the boxes spinning, and draws the way they will circle.
  void start_orbit();
  void advance_orbit();

  static void puff(const Box& box, Color tint = Color::white);
  /// One from each side, the lower from the left.
  static void send_platforms(double width, double speed, bool sticky);
};
