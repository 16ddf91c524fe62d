#pragma once

#include "platform/scene/define_class.h"

/// The thickness of every frame round the arena and its holes.
inline constexpr double frame_width = 5;

/// Whatever is to show only inside the arena must be drawn at a greater depth than this.
inline constexpr double arena_depth = -600;

/// One shape of the union that makes up the arena. Points are in room coordinates.
class arena_piece : public Instance {
  INSTANCE_CLASS(arena_piece, Instance);

  virtual bool contains(Vec2 /*point*/) const { return false; }
  /// The nearest point of the outline.
  virtual Vec2 limit(Vec2 point) const { return point; }
  virtual void drawBorder() const {}
  /// Makes the surface opaque inside the piece and, with `clear`, transparent everywhere else. Its
  /// colours stay.
  void replaceSurfaceAlpha(SurfaceId surface, Vec2 offset = {}, bool clear = true) const;

  void on_create() override { depth = arena_depth; }

 protected:
  /// Draws the inside, opaque.
  virtual void fill(Vec2 /*offset*/) const {}
};
