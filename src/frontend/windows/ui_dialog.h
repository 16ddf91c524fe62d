#pragma once

#include <array>
#include <string>
#include <string_view>

#include "text/dialog_queue.h"
#include "text/text_typer.h"

/// The overworld's text box. It types the dialog queue's entries one by one, and holds the player
/// still until none is left.
class ui_dialog : public Instance {
  INSTANCE_CLASS(ui_dialog, Instance);

  /// How every entry starts out.
  static constexpr std::string_view style =
      "{gui true}{scale 2}{voice 0}{shadow true}{speed 2}{space_y 1}{color `white`}{depth -9999}";

  /// False when one is open already.
  static bool open(const DialogChoice& choice);

  bool _top = false;  ///< It stands at the top of the screen, clear of the player.
  Ref<text_typer> _inst;
  bool _choose_enable = false;
  std::array<std::string, 2> _choice;
  int _choose = 0;
  double _choose_soul = 0;

  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;
  void on_cleanup() override;

 private:
  Rect box() const;
  void type_next_entry();
  std::string choice_row() const;
  bool is_asking() const { return _choose_enable && _inst && _inst->_paused; }
  void steer_choice();
  void draw_choice_heart() const;
};
