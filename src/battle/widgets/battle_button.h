#pragma once

#include <array>

#include "platform/scene/define_class.h"

/// The x of each position in the command row.
inline constexpr std::array<double, 4> button_slot_x{32, 185, 345, 500};
inline constexpr int button_slot_count = button_slot_x.size();
inline constexpr double button_row_y = 432;
/// Where the soul rests on a button, from its top-left corner.
inline constexpr Vec2 button_soul_offset{16, 22};

/// A command button. The menu chooses a position, and the command is that of the button which holds
/// the position, so dealing the slots out anew reorders the commands.
class battle_button : public Instance {
  INSTANCE_CLASS(battle_button, Instance);

  int _button_slot = -1;
  double alpha = 0;  ///< Of the highlight.

  /// Whether the menu's chosen position is this button's: `the<battle_button_act>().is_chosen()`.
  bool is_chosen() const;

  void on_create() override;
  void on_step() override;
  void on_draw() override;

 protected:
  /// All that a command's button does when it is created.
  void become(int slot, Sprite sprite);
};

class battle_button_fight : public battle_button {
  INSTANCE_CLASS(battle_button_fight, battle_button);

  void on_create() override;
};

class battle_button_act : public battle_button {
  INSTANCE_CLASS(battle_button_act, battle_button);

  void on_create() override;
};

class battle_button_item : public battle_button {
  INSTANCE_CLASS(battle_button_item, battle_button);

  void on_create() override;
  void on_step() override;
};

class battle_button_mercy : public battle_button {
  INSTANCE_CLASS(battle_button_mercy, battle_button);

  void on_create() override;
};
