#pragma once

#include "core/inventory/phone.h"

/// The one contact in Orlen's phone.
class phone_mabeth : public phone {
  INSTANCE_CLASS(phone_mabeth, phone);

  void on_create() override;
  void on_call() override;
};
