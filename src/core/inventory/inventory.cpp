/*
 * Offers the items, the phone contacts and the boxes as class lists over the static flags, while
 * weapon and armor sit in single flags outside those lists. Only classes are stored, so reading a
 * name or price, or running a handler, creates an instance for that one operation. `read_field`
 * destroys its sample itself, whereas `act` leaves that to the handler.
 */
#include "core/inventory/inventory.h"

#include "core/family.h"
#include "core/flags/flags.h"
#include "core/inventory/class_list.h"
#include "core/inventory/item.h"
#include "core/inventory/phone.h"
#include "platform/scene/instances.h"

namespace {

constexpr int no_position = -1;

// Covers slots 14 to 21, right up to `weapon` at 22, so a larger `inventory_size` would run into
// the equipment.
constexpr ClassList items{Flag(StaticFlag::first_item).slot, inventory_size, Item_IsValid};
// Covers slots 24 to 31, right up to `fight_panel` at 32.
constexpr ClassList phones{Flag(StaticFlag::first_phone).slot, phone_list_size, Phone_IsValid};

/// A box that does not exist has no positions.
ClassList box_list(int box) {
  // The size stays 0, so every position is refused and the list counts as empty.
  if (!Box_IsBoxSlotValid(box)) return {.accepts = Item_IsValid};
  // Box 0 covers slots 38 to 47 and box 1 slots 48 to 57. More or larger boxes would reach `kr` at
  // 59.
  return {Flag(StaticFlag::first_box_item).slot + box * box_size, box_size, Item_IsValid};
}

ClassRef equipped(StaticFlag slot) {
  const ClassRef kind = Flag_GetClass(slot);
  return Item_IsValid(kind) ? kind : nullptr;
}

bool equip(StaticFlag slot, ClassRef kind) {
  if (!Item_IsValid(kind)) return false;
  Flag_SetClass(slot, kind);
  return true;
}

/// A class sets its fields in `on_create`, so reading one takes an instance.
template <class Base, class Field>
Field read_field(ClassRef type, Field Base::*field) {
  // The family test is what makes the cast below valid. Other classes give an empty value, such as
  // "" or 0.
  if (!is_in_family<Base>(type)) return {};
  auto& sample = static_cast<Base&>(create(*type));
  // Copied out before the sample is destroyed.
  const Field value = sample.*field;
  sample.destroy();
  return value;
}

/// Lets a throw-away instance act for a position of its list. The handler destroys it.
template <class Base>
bool act(const ClassList& list, ClassRef type, int position, int Base::*position_field,
         void (Base::*handler)()) {
  if (!handler || !list.accepts(type)) return false;
  // No position is accepted too, so a kind can act without being in the list. A position out of
  // range is refused before an instance exists.
  if (position != no_position && !list.has_position(position)) return false;
  auto& actor = static_cast<Base&>(create(*type));
  // The handler reads the position, as `item::on_drop` does to remove the right entry, so it must
  // be set first.
  actor.*position_field = position;
  (actor.*handler)();
  // The handler has destroyed the actor by now, so it must not be used here.
  return true;
}

using ItemHandler = void (item::*)();

ItemHandler handler_of(ItemEvent event) {
  switch (event) {
    case ItemEvent::use: return &item::on_use;
    case ItemEvent::info: return &item::on_info;
    case ItemEvent::drop: return &item::on_drop;
  }
  // A number outside the enum gives no handler, which `act` answers with false.
  return nullptr;
}

}  // namespace

bool Item_IsValid(ClassRef kind) { return is_in_family<item>(kind); }
bool Item_IsSlotValid(int position) { return items.has_position(position); }
ClassRef Item_Get(int position) { return items.get(position); }
bool Item_Set(int position, ClassRef kind) { return items.set(position, kind); }
bool Item_Add(ClassRef kind) { return items.add(kind); }
bool Item_Remove(int position) { return items.remove(position); }
int Item_GetNumber() { return items.count(); }
void Item_Update() { items.close_up(); }

ClassRef Item_GetWeapon() { return equipped(StaticFlag::weapon); }
bool Item_SetWeapon(ClassRef kind) { return equip(StaticFlag::weapon, kind); }
ClassRef Item_GetArmor() { return equipped(StaticFlag::armor); }
bool Item_SetArmor(ClassRef kind) { return equip(StaticFlag::armor, kind); }

std::string Item_GetName(ClassRef kind) { return read_field(kind, &item::_name); }
int Item_GetSellGold(ClassRef kind) { return read_field(kind, &item::_price_sell); }

bool Item_CallEvent(ClassRef kind, ItemEvent event, int position) {
  // Only the family and the range are checked, so the caller must pass the kind that the position
  // really holds.
  return act(items, kind, position, &item::_item_slot, handler_of(event));
}

bool Phone_IsValid(ClassRef contact) { return is_in_family<phone>(contact); }
bool Phone_IsSlotValid(int position) { return phones.has_position(position); }
ClassRef Phone_Get(int position) { return phones.get(position); }
bool Phone_Set(int position, ClassRef contact) { return phones.set(position, contact); }
bool Phone_Add(ClassRef contact) { return phones.add(contact); }
bool Phone_Remove(int position) { return phones.remove(position); }
int Phone_GetNumber() { return phones.count(); }
void Phone_Update() { phones.close_up(); }
std::string Phone_GetName(ClassRef contact) { return read_field(contact, &phone::_name); }

bool Phone_CallEvent(ClassRef contact, PhoneEvent event, int position) {
  return event == PhoneEvent::call &&
         act(phones, contact, position, &phone::_phone_slot, &phone::on_call);
}

bool Box_IsBoxSlotValid(int box) { return box >= 0 && box < box_count; }
// All boxes have the same size, so box 0 answers for each of them.
bool Box_IsSlotValid(int position) { return box_list(0).has_position(position); }
ClassRef Box_Get(int box, int position) { return box_list(box).get(position); }
bool Box_Set(int box, int position, ClassRef kind) { return box_list(box).set(position, kind); }
bool Box_Add(int box, ClassRef kind) { return box_list(box).add(kind); }
bool Box_Remove(int box, int position) { return box_list(box).remove(position); }
int Box_GetNumber(int box) { return box_list(box).count(); }

void Box_Update() {
  // Each box is closed up by itself; nothing moves from one to another.
  for (int box = 0; box < box_count; ++box) box_list(box).close_up();
}
