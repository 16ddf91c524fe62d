#pragma once

#include <string>

#include "platform/scene/define_class.h"

/// The base of every kind of item. The inventory holds classes; an instance lives for one
/// operation, so a kind's `on_create` only sets fields, and its handlers call the parent's last.
class item : public Instance {
  INSTANCE_CLASS(item, Instance);

  int _item_slot = -1;  ///< The inventory position that it acts for; -1 for none.
  std::string _name = "Item";
  std::string _name_short = "Item";
  std::string _name_short_serious = "Item";
  int _price_buy = 0;
  int _price_sell = 0;
  std::string _shop_description = "[SHOP& DESC& HERE]";

  virtual void on_use() { destroy(); }
  virtual void on_info() { destroy(); }
  /// Says so, and takes it out of the inventory.
  virtual void on_drop();
};

/// Tells items how to queue a text and open the dialog window, which lie in the layers above.
void Item_SetDialog(void (*show)(const std::string& markup));
