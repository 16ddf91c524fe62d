// The figures that stand still and answer when spoken to.
#pragma once

#include <string>

#include "frontend/overworld/char_base.h"

class char_sign : public char_base {
  INSTANCE_CLASS(char_sign, char_base);

  std::string text;  ///< Markup.

  void on_create() override;
  void on_interact() override;
};

/// A save point that is out of service.
class char_save : public char_base {
  INSTANCE_CLASS(char_save, char_base);

  void on_create() override;
  void on_interact() override;
};

/// A storage box that is out of service.
class char_box : public char_base {
  INSTANCE_CLASS(char_box, char_base);

  /// Set together with a dialog's two-way choice, whose first answer opens the box.
  bool interact = false;
  bool open = false;

  void on_create() override;
  void on_interact() override;
  void on_step() override;
};
