#pragma once

#include <string>

#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"

/// Something that a keeper can talk about.
class shop_dialog : public Instance {
  INSTANCE_CLASS(shop_dialog, Instance);

  std::string title;
  Color title_blend = Color::white;  ///< White, yellow, red or rainbow; any other shows as white.
  std::string text;
  Ref<shop_dialog> next_dialog;

  void tell() const;
};

shop_dialog& Shop_SetDialog(std::string title, Color color, std::string text,
                            Ref<shop_dialog> follow_up = {});
