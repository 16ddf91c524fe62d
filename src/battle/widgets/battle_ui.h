#pragma once

#include "platform/scene/define_class.h"

/// The status line under the arena: name, LV, the HP bar with its KR, and the numbers.
class battle_ui : public Instance {
  INSTANCE_CLASS(battle_ui, Instance);

  bool kr = false;      ///< Shows the KR label beside the bar.
  double kr_move = 14;  ///< From the end of the bar to the numbers.
  Color hp_color = Color::white;

  void on_create() override;
  void on_draw() override;

 private:
  void draw_name() const;
  void draw_health() const;
};

/// The flash with which the KR label first appears. It places itself.
class battle_ui_effect : public Instance {
  INSTANCE_CLASS(battle_ui_effect, Instance);

  void on_create() override;
  void on_alarm(int alarm) override;

 private:
  enum Alarm { vanish };
};
