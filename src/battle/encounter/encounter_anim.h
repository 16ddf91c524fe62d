#pragma once

#include "platform/scene/define_class.h"

/// The way into a battle: the room goes black, the soul flashes on the player's chest and flies to
/// its place in the menu.
class encounter_anim : public Instance {
  INSTANCE_CLASS(encounter_anim, Instance);

  int _encounter = -1;
  bool _exclam = true;
  bool _quick = false;
  double _soul_x = 48;
  double _soul_y = 454;

  bool _draw_black = false;
  bool _draw_player = false;
  bool _draw_soul = false;
  double _draw_soul_x = 0;
  double _draw_soul_y = 0;
  int _flash = 0;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_draw_gui() override;
  void on_cleanup() override;

 private:
  enum Alarm { notice, black_out, flash, arrive };

  void startle_player();
  void single_out_player();
  void flash_soul();
  void send_soul();
  void enter_battle();
  /// That many frames of the quick transition, at this one's pace.
  int paced(int frames) const { return _quick ? frames : 2 * frames; }
};
