/*
 * Carries out the dropping of an item: a text goes to a dialog callback kept in the registry, then
 * the entry leaves the inventory and the instance ends.
 */
#include "core/inventory/item.h"

#include "core/inventory/inventory.h"
#include "core/inventory/item_texts.h"
#include "platform/host/runtime.h"

DEFINE_CLASS(item, _item_slot, _price_buy, _price_sell);

namespace {

struct ItemDialog {
  // The default does nothing, so an item can be dropped before `Item_SetDialog` was called.
  void (*show)(const std::string& markup) = [](const std::string&) {};
};

}  // namespace

void Item_SetDialog(void (*show)(const std::string& markup)) { registry<ItemDialog>().show = show; }

void item::on_drop() {
  registry<ItemDialog>().show(Item_GetTextDrop(_name));
  // For an item without a position, -1 is refused and the inventory stays as it is.
  Item_Remove(_item_slot);
  destroy();
}
