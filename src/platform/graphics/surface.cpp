/*
 * Ties the life of a canvas in the shared graphics state to one movable owner, and looks surfaces
 * up by id.
 */
#include "platform/graphics/surface.h"

#include <utility>

#include "platform/graphics/backend/graphics_state.h"

Surface::Surface(Size size)
    : id_(graphics().state().create_surface(size, Canvas::Kind::translucent)) {}

Surface::Surface(Surface&& other) noexcept : id_(std::exchange(other.id_, SurfaceId::none)) {}

Surface& Surface::operator=(Surface&& other) noexcept {
  // The surface held until now ends up in the temporary and is freed on return; assigning an
  // object to itself keeps its id.
  Surface taken(std::move(other));
  std::swap(id_, taken.id_);
  return *this;
}

Surface::~Surface() {
  if (*this) graphics().state().free_surface(id_);
}

bool surface_exists(SurfaceId surface) { return graphics().state().find(surface) != nullptr; }

Size surface_size(SurfaceId surface) {
  const Canvas* canvas = graphics().state().find(surface);
  return canvas ? canvas->size() : Size{};
}

SurfaceId game_surface() { return graphics().state().game_surface; }
