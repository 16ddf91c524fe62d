#pragma once

#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"

class battle_bullet_bone;

/// Late in the fight the menu is no rest: bones sweep the lists, and then the buttons too. They
/// hurt, but never kill.
class battle_turn_menu : public Instance {
  INSTANCE_CLASS(battle_turn_menu, Instance);

  enum class ButtonPair { fight_and_item = 0, act_and_mercy = 1 };

  Ref<battle_bullet_bone> bone1;                  ///< The one that sweeps the lists.
  ButtonPair _menu = ButtonPair::fight_and_item;  ///< Which are swept next.

  /// Whether the menu before the current turn is disturbed.
  static bool is_due();
  /// Makes no more bones. Those on their way finish their sweeps.
  void withdraw();

  void on_create() override;
  void on_alarm(int alarm) override;

 private:
  enum Alarm { list_bone, button_bones };

  void sweep_lists();
  void sweep_buttons();
};
