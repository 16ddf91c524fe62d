#pragma once

#include <string>

#include "platform/scene/define_class.h"

/// The base of every contact. Like an `item`, an instance lives for one operation.
class phone : public Instance {
  INSTANCE_CLASS(phone, Instance);

  int _phone_slot = -1;  ///< The position in the phone list that it acts for; -1 for none.
  std::string _name = "Phone";

  virtual void on_call() { destroy(); }
};
