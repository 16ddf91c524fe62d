/*
 * Treats a run of static flags as a list of classes, where an entry outside the family reads as
 * null. Every successful change ends in `close_up`, which moves the entries to the front in their
 * old order.
 */
#include "core/inventory/class_list.h"

#include "core/flags/flags.h"

ClassRef ClassList::get(int position) const {
  const ClassRef type = has_position(position) ? Flag_GetClass(flag(position)) : nullptr;
  return accepts(type) ? type : nullptr;
}

int ClassList::count() const {
  int held = 0;
  for (int position = 0; position < size; ++position) held += get(position) != nullptr;
  return held;
}

bool ClassList::set(int position, ClassRef type) const {
  if (!has_position(position) || (type && !accepts(type))) return false;
  Flag_SetClass(flag(position), type);
  close_up();
  return true;
}

bool ClassList::add(ClassRef type) const {
  if (!accepts(type)) return false;
  // A loaded record may have gaps, and then the position at the count is taken.
  close_up();
  // In a full list the count equals the size, so `set` refuses the position.
  return set(count(), type);
}

void ClassList::close_up() const {
  int next_free = 0;
  for (int position = 0; position < size; ++position) {
    const ClassRef type = get(position);
    if (!type) continue;
    // Emptied first because `next_free` may equal `position`; the other order would erase the
    // class just stored.
    Flag_SetClass(flag(position), nullptr);
    Flag_SetClass(flag(next_free++), type);
  }
}
