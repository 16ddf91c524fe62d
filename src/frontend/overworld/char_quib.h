#pragma once

#include "platform/scene/define_class.h"

/// Quib, waiting at the end of the corridor. He neither walks nor answers.
class char_quib : public Instance {
  INSTANCE_CLASS(char_quib, Instance);

  double shadow_alpha = 1;  ///< At 1 he is a silhouette.

  void on_create() override;
  void on_draw() override;
};
