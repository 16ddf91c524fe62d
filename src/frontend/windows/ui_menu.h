#pragma once

#include "frontend/windows/overworld_menu.h"

/// The pause menu. It holds the player still, and after an item or a call it waits for the dialog.
class ui_menu : public overworld_menu {
  INSTANCE_CLASS(ui_menu, overworld_menu);

  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;

 private:
  void slide_texts() const;

  std::array<Ref<text_typer>, 2> _sliding_texts;
  /// Drawn straight onto the GUI layer, the boxes would slide out over the window's border.
  Contents _boxes;
};

/// The variant that draws through `global().surface_gui` and obeys `global().classic_ui`. It leaves
/// the player free, and closes without waiting for the dialog.
class ui_menu_1 : public overworld_menu {
  INSTANCE_CLASS(ui_menu_1, overworld_menu);

  void on_create() override;
  void on_draw_gui() override;

 private:
  bool is_classic() const override;
  void compose() const;

  Contents _surface_hearts;
};
