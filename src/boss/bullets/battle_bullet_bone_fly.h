#pragma once

#include "battle/bullets/battle_bullet.h"

enum class FlyColor { white, blue, orange, red };

/// A bone that glides into place, backs off, and shoots forward along its `image_angle`. A red one
/// kills outright.
class battle_bullet_bone_fly : public battle_bullet {
  INSTANCE_CLASS(battle_bullet_bone_fly, battle_bullet);

  double x_target = 0;
  double y_target = 0;
  double angle_start = 0;
  double angle_target = 0;
  int time_move = 25;
  int time_release_delay = 15;
  FlyColor color = FlyColor::white;
  int time = 0;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_pre_draw() override {}
  void on_draw() override;
  void on_hit(battle_soul& soul) override;

 private:
  enum FlightAlarm { launch = set_up + 1, leave_afterimage };

  void glide();
  void shoot();
  void trail();
};

/// A flying bone's fading afterimage.
class effect_bone_fly : public Instance {
  INSTANCE_CLASS(effect_bone_fly, Instance);

  void on_step() override;
};
