/*
 * Climbs the parent links until it meets a class without a parent.
 */
#include "core/family.h"

ClassRef Object_GetBaseParent(ClassRef type) {
  ClassRef base = type ? type->parent() : nullptr;
  while (base && base->parent()) base = base->parent();
  return base;
}
