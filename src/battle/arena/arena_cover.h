#pragma once

#include "platform/scene/define_class.h"

/// A framed hole in the arena, through which the screen behind it shows. The arena has its covers
/// draw just before it puts its picture together, so they lie over every bullet inside it.
class arena_cover : public Instance {
  INSTANCE_CLASS(arena_cover, Instance);

  // Both in room coordinates, opaque.
  virtual void draw_hole() const {}
  virtual void draw_frame(Color /*color*/) const {}

  /// Joins the arena's `cover_borders_list`.
  void on_create() override;
};
