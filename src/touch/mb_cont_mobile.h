#pragma once

#include "core/globals.h"
#include "platform/scene/define_class.h"

/// Keeps the controls of the chosen touch mode on the screen. Backspace moves on to the next mode.
class mb_cont_mobile : public Instance {
  INSTANCE_CLASS(mb_cont_mobile, Instance);

  static constexpr const char* config_path = "mobile_config.ini";

  void on_create() override;
  void on_step() override;

 private:
  void switch_to(TouchMode mode, Sound sound);
};
