#pragma once

#include "platform/scene/define_class.h"

/// Names the project, and the libraries, fonts and sound font that it stands on.
class credits : public Instance {
  INSTANCE_CLASS(credits, Instance);

  void on_create() override;
  void on_step() override;
};
