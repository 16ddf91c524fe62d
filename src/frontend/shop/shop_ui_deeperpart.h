#pragma once

#include "platform/scene/define_class.h"

/// What lies behind the shop's text box: the room, the keeper and the description panel.
class shop_ui_deeperpart : public Instance {
  INSTANCE_CLASS(shop_ui_deeperpart, Instance);

  void on_create() override { depth = 99; }
  void on_draw() override;
};
