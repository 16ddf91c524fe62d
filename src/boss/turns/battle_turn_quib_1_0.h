#pragma once

#include "boss/bullets/makers.h"
#include "boss/show/battle_bg.h"
#include "boss/turns/boss_turn.h"

/// The opening: a monologue in the dark, a black-out, and then everything he has at once. The intro
/// is in battle_turn_quib_1_0_intro.cpp; the clock starts only after it.
class battle_turn_quib_1_0 : public boss_turn {
  INSTANCE_CLASS(battle_turn_quib_1_0, boss_turn);

  enum class Stage { monologue = 0, cue, black_out, invitation, attack };

  Stage ready = Stage::monologue;
  int ready_time = 0;
  bool turn_end = false;  ///< He has begun his last words, and the turn ends with them.

  double vs = 0;  ///< The speed of the streaming columns.

  // The ring of blasters.
  double xwx = 0;  ///< Where the next one stands, in radians.
  double xx = 0;   ///< From one to the next.
  double xs = 0;   ///< Their scale,
  double ys = 0;
  int xd = 0;  ///< and how long their beams hold.

  Ref<battle_bg> bgc;  ///< The corridor. It outlives the turn, and the show takes it over.
  Ref<bone_circle> r1, r2, r3;
  Ref<battle_bullet_pellocblaster> g1, g2;
  Ref<battle_dialog_enemy> a;  ///< The monologue.
  Ref<battle_dialog_enemy> b;  ///< The invitation.

  void on_create() override;
  void on_begin_step() override;
  void on_alarm(int alarm) override;
  void on_step() override;

  void on_preparation() override;
  void on_preparation_ended() override { start = true; }
  void on_turn_ended() override;

 protected:
  void run_timeline() override;

 private:
  enum Alarm { kr_label, lights_out, lights_on, column_stream, blaster_ring };

  // The intro.
  void run_monologue();
  void black_out();
  void reveal_arena();
  void invite();
  static void show_kr_label();

  // The attack.
  void raise_rings();
  void close_rings();
  void begin_gauntlet();
  void send_column();
  void sweep_slow_beams();
  void halt_columns();
  void begin_blaster_ring();
  void add_ring_blaster();
  void reverse_ring_at_random();
  void relent();
};
