#pragma once

#include "platform/scene/define_class.h"

/// Starts the game, and runs in every frame the services that everything else relies on. It is the
/// oldest instance, so it steps first.
class world : public Instance {
  INSTANCE_CLASS(world, Instance);

  int _time = 0;        ///< Frames into the current second of play time.
  int _frame_skip = 0;  ///< Frames left undrawn since the last drawn one.
  int fps_switch = 0;   ///< Debug mode's steps above or below the normal speed.

  void on_create() override;
  void on_game_start() override;
  void on_room_start() override;
  void on_step() override;
  void on_game_end() override;

 private:
  void count_play_time();
  void skip_frames();
  void run_debug_keys();
};
