#pragma once

#include "platform/scene/define_class.h"

inline constexpr double gameover_depth = -999;
inline constexpr double swollen_heart_scale = 2.72;

/// A splinter that a crack throws off.
class gameover_shard : public Instance {
  INSTANCE_CLASS(gameover_shard, Instance);

  void on_create() override;
  void on_outside_room() override { destroy(); }
};

/// One of the pieces into which the heart bursts; its creator chooses the frame.
class gameover_animshard : public Instance {
  INSTANCE_CLASS(gameover_animshard, Instance);

  void on_create() override;
  void on_alarm(int /*alarm*/) override { destroy(); }

 private:
  enum Alarm { vanish };
};

/// Sends all six pieces flying from the middle of the screen.
void scatter_heart_pieces();
