/*
 * Registers the item, phone and box functions as scripts that markup can call. Most rows bind a
 * function directly, so its parameter types decide which arguments it takes.
 */
#include "core/inventory/inventory.h"
#include "text/scripts/built_in_scripts.h"

// Must come before the rows below, whose binding looks up this range to check an event's number.
template <>
struct ScriptEnum<ItemEvent> : ScriptEnumRange<ItemEvent::use, ItemEvent::drop> {};

// The range holds a single value, so any other number keeps the script from being called.
template <>
struct ScriptEnum<PhoneEvent> : ScriptEnumRange<PhoneEvent::call, PhoneEvent::call> {};

namespace {

void add_item_scripts(ScriptTable& scripts) {
  scripts.add("Item_Set", Item_Set);
  scripts.add("Item_Add", Item_Add);
  scripts.add("Item_Remove", Item_Remove);
  scripts.add("Item_Update", Item_Update);
  scripts.add("Item_SetWeapon", Item_SetWeapon);
  scripts.add("Item_SetArmor", Item_SetArmor);
  scripts.add("Item_CallEvent", [](ClassRef kind, ItemEvent event, std::optional<int> position) {
    // Without a position the shorter call is made, which leaves the choice to Item_CallEvent
    // instead of repeating a value here.
    position ? Item_CallEvent(kind, event, *position) : Item_CallEvent(kind, event);
  });
}

void add_phone_scripts(ScriptTable& scripts) {
  scripts.add("Phone_Set", Phone_Set);
  scripts.add("Phone_Add", Phone_Add);
  scripts.add("Phone_Remove", Phone_Remove);
  scripts.add("Phone_Update", Phone_Update);
  scripts.add(
      "Phone_CallEvent", [](ClassRef contact, PhoneEvent event, std::optional<int> position) {
        position ? Phone_CallEvent(contact, event, *position) : Phone_CallEvent(contact, event);
      });
}

void add_box_scripts(ScriptTable& scripts) {
  scripts.add("Box_Set", Box_Set);
  scripts.add("Box_Add", Box_Add);
  scripts.add("Box_Remove", Box_Remove);
  scripts.add("Box_Update", Box_Update);
}

}  // namespace

// New rows shift the numbers of all rows added after them, which matters to markup that calls
// scripts by number.
void add_belongings_scripts(ScriptTable& scripts) {
  add_item_scripts(scripts);
  add_phone_scripts(scripts);
  add_box_scripts(scripts);
}
