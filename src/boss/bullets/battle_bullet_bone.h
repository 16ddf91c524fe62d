#pragma once

#include "battle/bullets/battle_bullet.h"

/// Of bullets that are drawn over the screen, not clipped to the arena.
inline constexpr double outside_bullet_depth = -800;

/// Whether a colour's rule lets it hurt in this frame: blue only the moving, orange only the still.
bool hurts_now(BulletType type);

/// A straight bone. It starts no invincibility, so it hurts in every frame of contact.
class battle_bullet_bone : public battle_bullet {
  INSTANCE_CLASS(battle_bullet_bone, battle_bullet);

  /// Its two knobs make a bone this much longer than its `length`.
  static constexpr double knobs = 10;

  double length = 20;
  bool out = false;           ///< Drawn over the screen, not only inside the arena.
  bool point = false;         ///< It starts at its position, where others are centred on it.
  int duration = -1;          ///< Its lifetime, if above 0.
  bool auto_destroy = false;  ///< It goes once it is wholly outside the room.
  bool menu_hurt = false;     ///< It crosses the menu, where it stings but never kills.
  int special = 0;            ///< A tag by which a turn picks out bones.

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_outside_room() override;
  void on_pre_draw() override;
  void on_draw() override;
  void on_hit(battle_soul& soul) override;

 private:
  static constexpr int expire = 1;
};
