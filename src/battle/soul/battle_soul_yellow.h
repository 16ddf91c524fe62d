#pragma once

#include "battle/soul/battle_soul.h"
#include "platform/scene/ref.h"

/// A shot, which flies the way its picture points and destroys a yellow bullet.
class battle_soul_yellow_bullet : public Instance {
  INSTANCE_CLASS(battle_soul_yellow_bullet, Instance);

  void on_create() override;
  void on_step() override;
  void on_outside_room() override { destroy(); }
};

/// The crosshair under the pointer.
class battle_soul_yellow_target : public Instance {
  INSTANCE_CLASS(battle_soul_yellow_target, Instance);

  void on_create() override;
  void on_end_step() override;

 private:
  void follow_pointer();
};

/// Moves freely and shoots. A tap or click fires towards that place.
class battle_soul_yellow : public battle_soul {
  INSTANCE_CLASS(battle_soul_yellow, battle_soul);

  enum class Aim {
    upward,   ///< Confirm fires too.
    pointer,  ///< It faces a crosshair.
  };
  Aim type = Aim::upward;

  void on_create() override;
  void on_tap(Vec2 at) override;
  void on_step() override;
  void on_destroy() override { target_.destroy(); }

 private:
  void take_aim();
  void shoot(double shot_angle) const;

  Ref<battle_soul_yellow_target> target_;
};
