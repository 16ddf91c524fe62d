/*
 * Defines the contact base class, handing its `_phone_slot` field to the class macro.
 */
#include "core/inventory/phone.h"

DEFINE_CLASS(phone, _phone_slot);
