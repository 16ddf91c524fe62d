#pragma once

#include "platform/scene/define_class.h"

/// Plays once, between the first naming and the main menu.
class logo : public Instance {
  INSTANCE_CLASS(logo, Instance);

  enum Alarm { crack, show_title, fade_out, leave };

  bool _hint = false;  ///< The logo has cracked.
  double text_alpha = 0;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_draw() override;
};
