#pragma once

#include <string>

#include "text/text_typer.h"

/// A line that the keeper speaks across the whole text box. It lives until the player closes it.
class shop_dialog_typer : public Instance {
  INSTANCE_CLASS(shop_dialog_typer, Instance);

  std::string text;  ///< Its maker sets it at once.
  double text_offset_x = 0;
  double text_offset_y = 0;
  bool fast = false;  ///< Confirm closes it even while it is being typed.
  Ref<text_typer> _inst;

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_cleanup() override { _inst.destroy(); }

 private:
  enum Alarm { start_typing };
};
