#pragma once

#include "frontend/overworld/char_base.h"

/// Orlen in the overworld.
class char_player : public char_base {
  INSTANCE_CLASS(char_player, char_base);

  static constexpr int player_id = 0;

  bool moveable = true;
  // Each owner clears and sets only its own blocker, so that none undoes another's freeze.
  bool _moveable_dialog = true;
  bool _moveable_menu = true;
  bool _moveable_save = true;
  bool _moveable_warp = true;
  bool _moveable_encounter = true;
  bool _moveable_box = true;

  bool may_act() const;

  void on_create() override;
  void on_room_start() override;
  void on_alarm(int alarm) override;
  void on_step() override;

 private:
  enum Alarm { take_camera };

  void arrive_from_warp();
  void steer();
  Rect reach() const;
};
