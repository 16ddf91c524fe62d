#pragma once

#include "battle/bullets/battle_bullet.h"

/// The unseen strip along a `battle_bullet_pb`'s beam that does the hurting.
class battle_bullet_pb_beam : public Instance {
  INSTANCE_CLASS(battle_bullet_pb_beam, Instance);

  BulletType _type = BulletType::white;

  void on_create() override;
  void on_collision(Instance& soul) override;
};

/// The second kind of blaster. It fires along its image's angle, with a beam that wobbles.
class battle_bullet_pb : public Instance {
  INSTANCE_CLASS(battle_bullet_pb, Instance);

  BulletType type = BulletType::white;
  double x_target = 0;
  double y_target = 0;
  double angle_start = 0;
  double angle_target = 0;
  double scale_x = 2;
  double scale_y = 2;
  int time_move = 25;
  int time_release_delay = 15;
  int time_release_stay = 0;     ///< Frames between firing and backing away.
  int time_beam_end_delay = 30;  ///< Frames between backing away and the beam's fading.
  double _beam_scale_default = 1.8;
  double _beam_collision_scale = 1.5;
  double _beam_scale = 0;
  double _beam_alpha = 1;
  double _beam_sin = 0;
  double _exit_speed = 0;
  Ref<battle_bullet_pb_beam> _inst;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_outside_room() override;
  void on_end_step() override;
  void on_draw() override;
  void on_cleanup() override;

 private:
  enum Alarm { arrive, squash, release, flicker, wobble, leave, back_away, fade_beam, stop_rumble };

  void glide_in();
  void fire();
  void begin_leaving();
  void move_back();
  void end_beam();
  Vec2 ahead(double pixels) const { return position() + unit_vector(image_angle) * pixels; }
};
