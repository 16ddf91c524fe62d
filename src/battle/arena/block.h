#pragma once

#include "platform/scene/define_class.h"

/// An unseen wall in the shape of its image, in the battle and the overworld alike. It starts as
/// one pixel at x, y: scale it to size.
class block : public Instance {
  INSTANCE_CLASS(block, Instance);

  bool block_enabled = true;       ///< Cleared, overworld figures walk through it.
  bool pushSoulEnabled = false;    ///< It pushes an overlapping soul out,
  double pushSoulDirection = 270;  ///< this way before turning.

  void on_create() override;
  void on_step() override;
};
