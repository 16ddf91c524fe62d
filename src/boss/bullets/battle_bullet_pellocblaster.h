// The skull that glides in, opens its jaw, fires and recoils. Neither it nor its beam is a bullet:
// the end of a turn does not reach them, and invincibility does not stop the beam.
#pragma once

#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"

/// Runs from the skull along its image's downward axis, and hurts while it is bright.
class battle_bullet_beam_normal : public Instance {
  INSTANCE_CLASS(battle_bullet_beam_normal, Instance);

  double x2 = 0;  ///< The horizontal scale that it widens toward.
  int time = 0;
  int cxtime = 30;  ///< Frames before it fades.

  void on_create() override;
  void on_step() override;
  void on_collision(Instance& soul) override;
  void on_draw() override;
};

/// Fires toward its image's angle minus 90.
class battle_bullet_pellocblaster : public Instance {
  INSTANCE_CLASS(battle_bullet_pellocblaster, Instance);

  double xx = 0;  ///< Where it fires from,
  double yy = 0;
  double jd = 0;      ///< and at which angle.
  int ddtime = 60;    ///< Frames between the glide and the jaw's opening.
  int cxtime = 30;    ///< Frames that the beam holds.
  bool sound = true;  ///< It is heard charging.
  int time = 0;
  bool rc = false;  ///< It has fired.
  int dztime = 0;   ///< Frames since.
  double ind = 0;   ///< The jaw's frame.
  Ref<battle_bullet_beam_normal> beam;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;

 private:
  enum Alarm { charge, open_jaw, vanish };

  void gape();
  void fire();
};

/// Keeps what its maker gives it, and does nothing with it.
class battle_bullet_pellocblaster_dash : public Instance {
  INSTANCE_CLASS(battle_bullet_pellocblaster_dash, Instance);

  double xx = 0;
  double yy = 0;
  double jd = 0;
  int ddtime = 0;
  double dash_speed = 15;

  void on_create() override;
};
