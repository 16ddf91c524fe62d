#pragma once

#include <vector>

#include "battle/soul/battle_soul.h"
#include "platform/scene/ref.h"

/// A line through x, y for the purple soul to run along; with both flags, a cross.
class soul_line : public Instance {
  INSTANCE_CLASS(soul_line, Instance);

  bool vertical = false;
  bool horizontal = true;
};

/// Runs along lines, and hops from one to the next.
class battle_soul_purple : public battle_soul {
  INSTANCE_CLASS(battle_soul_purple, battle_soul);

  std::vector<Ref<soul_line>> point;

  bool v_moving = false;  ///< It is on a vertical line:
  int x_index = 0;        ///< this one from the left,
  double x_on = 1;        ///< which holds it here.
  bool h_moving = false;  ///< Likewise for a horizontal one, from the top.
  int y_index = 0;
  double y_on = 1;
  double moving = 0;  ///< Falls from 1 after a hop; the next must wait for 0.

  void on_create() override;
  void on_step() override;
  void on_draw_begin() override;

 private:
  /// The lines of one kind, and the soul's fields that go with them.
  struct Lanes;

  Lanes vertical_lanes();
  Lanes horizontal_lanes();
  void run_along(const Lanes& lanes, const Lanes& crossing);
  void hop_between(const Lanes& lanes);
};

struct PurpleLine {
  double x = 0;
  double y = 0;
  bool vertical = false;
  bool horizontal = false;
  double hspeed = 0;
  double vspeed = 0;
};

/// Makes a line and gives it to the purple soul, if there is one.
soul_line& Purplesoul_Addpoint(const PurpleLine& line);
