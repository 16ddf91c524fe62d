#pragma once

#include <optional>
#include <unordered_map>

#include "platform/graphics/backend/fonts.h"
#include "platform/graphics/backend/painter.h"
#include "platform/graphics/backend/rehearsal.h"
#include "platform/graphics/backend/sprite_frames.h"
#include "platform/graphics/graphics.h"

/// Everything that needs OpenGL.
struct Renderer {
  Renderer(const AssetCatalog& assets, const DataFolder& data);

  Atlas atlas;
  SpriteFrames sprites;
  Painter painter;
  const Canvas::Kind window_kind;
  std::optional<Canvas> window;
  std::optional<Rehearsal> rehearsal;
};

struct Graphics::State {
  State(const AssetCatalog& assets, const DataFolder& data, Size game_size, bool video);

  SurfaceId create_surface(Size size, Canvas::Kind kind);
  void free_surface(SurfaceId surface);
  /// Null for a surface that does not exist.
  const Canvas* find(SurfaceId surface) const;

  /// Null without video.
  const std::unique_ptr<Renderer> renderer;
  /// The renderer's painter during the draw phases, and null whenever drawing does nothing.
  Painter* painter = nullptr;
  Fonts fonts;

  std::unordered_map<SurfaceId, Canvas> surfaces;
  int surfaces_made = 0;
  const SurfaceId game_surface;
  /// From the room to the game surface's pixels.
  Transform view;
  /// From the game surface's pixels to the window's.
  Transform gui;
  int draw_calls_before_gui = 0;
};

inline Painter* active_painter() { return graphics().state().painter; }
