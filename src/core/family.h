#pragma once

#include "platform/scene/class_info.h"

/// The topmost ancestor of a class; null for a class without a parent, or for none.
ClassRef Object_GetBaseParent(ClassRef type);

/// Whether `type` is `Base`, the topmost class of a family, or descends from it.
template <class Base>
bool is_in_family(ClassRef type) {
  return type == class_of<Base> || Object_GetBaseParent(type) == class_of<Base>;
}
