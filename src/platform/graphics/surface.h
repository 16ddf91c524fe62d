#pragma once

#include "platform/base/geometry.h"

/// Names a surface without owning it. Ids are not reused, so that of a freed surface is harmless.
enum class SurfaceId : int { none = -4 };

/// An off-screen picture, transparent black at first. It keeps its content until it is freed.
class Surface {
 public:
  Surface() = default;
  explicit Surface(Size size);
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  ~Surface();

  operator SurfaceId() const { return id_; }
  explicit operator bool() const { return id_ != SurfaceId::none; }

 private:
  SurfaceId id_ = SurfaceId::none;
};

bool surface_exists(SurfaceId surface);
/// 0 by 0 for a surface that does not exist.
Size surface_size(SurfaceId surface);
/// The surface into which the room is drawn. It is always opaque.
SurfaceId game_surface();
