#pragma once

#include "platform/scene/define_class.h"

/// Beside the ITEM list: a dot for each item, a marker on the chosen one, and arrows toward the
/// items out of view.
class battle_menu_item_scrollbar : public Instance {
  INSTANCE_CLASS(battle_menu_item_scrollbar, Instance);

  double alpha = 0;
  double spread = 0;  ///< From 0, every dot at the centre, to 1, the full column.
  double yy1 = 0;     ///< The up arrow.
  double yy2 = 0;     ///< The down arrow.
  double yd = 0;      ///< The marker.
  double _arrow = 0;  ///< How far the arrows have bobbed outward.
  bool moveable = false;

  /// The place of a dot in the full column. The arrows stand one dot beyond each end.
  double dot_y(int index) const;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_draw() override;

 private:
  enum Alarm { bob };
};

/// A scroll dot clipped to the arena, which lasts as long as the scroll bar.
class battle_menu_item_dot : public Instance {
  INSTANCE_CLASS(battle_menu_item_dot, Instance);

  void on_create() override;
  void on_step() override;
  void on_draw() override;
};
