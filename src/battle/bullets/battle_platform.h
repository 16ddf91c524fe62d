#pragma once

#include "platform/scene/define_class.h"

/// A ledge that the blue soul lands on from above and passes from below. It lasts no longer than
/// the turn.
class battle_platform : public Instance {
  INSTANCE_CLASS(battle_platform, Instance);

  double width = 48;
  bool sticky = true;  ///< Green, and carries the soul sideways too; otherwise purple.
  double angle = 0;
  bool bounce = false;       ///< It turns back at the arena's edge.
  bool auto_destroy = true;  ///< It is gone once it has left the room.

  /// Brings its sprite and mask in line with the fields above.
  void take_shape();

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_outside_room() override;
  void on_draw() override;

 private:
  bool is_clear_of_edges() const;
};

struct PlatformOptions {
  double x = 0;
  double y = 0;
  bool sticky = false;
  double width = 48;
  double angle = 0;
  double hspeed = 0;
  double vspeed = 0;
  bool bounce = false;
  bool auto_destroy = false;
};

battle_platform& Battle_MakePlatform(const PlatformOptions& options);
