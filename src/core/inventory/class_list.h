#pragma once

#include "core/flags/slots.h"
#include "platform/scene/class_info.h"

/// A run of static flags that holds classes of one family, closed up at the front.
struct ClassList {
  int first_slot = 0;
  int size = 0;
  bool (*accepts)(ClassRef) = nullptr;

  bool has_position(int position) const { return position >= 0 && position < size; }
  /// Null for a bad position, and for one that holds nothing of the family.
  ClassRef get(int position) const;
  int count() const;

  bool set(int position, ClassRef type) const;
  bool add(ClassRef type) const;
  bool remove(int position) const { return get(position) && set(position, nullptr); }
  void close_up() const;

 private:
  Flag flag(int position) const { return {FlagType::static_record, first_slot + position}; }
};
