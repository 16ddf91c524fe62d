#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/backend/canvas.h"
#include "platform/graphics/backend/program.h"
#include "platform/graphics/draw_state.h"

struct Vertex {
  float x, y;  ///< In the target's pixels.
  float u, v;
  std::uint32_t color;  ///< Red in the low byte, alpha in the high one.
};

/// Top-left, top-right, bottom-left, bottom-right.
using Quad = std::array<Vertex, 4>;

/// All that the quads of one draw call have in common.
struct BatchState {
  const Canvas* target = nullptr;
  const Program* program = nullptr;
  GLuint texture = 0;
  bool smooth = false;
  Blend blend = Blend::normal;
  Channels channels = Channels::all;

  bool operator==(const BatchState&) const = default;
};

/// Gathers quads until one comes that needs another state, then sends them in one draw call.
class Batch {
 public:
  Batch();
  Batch(const Batch&) = delete;
  ~Batch();

  void add(const BatchState& state, const Quad& quad);
  void clear(const Canvas& target, Channels channels, std::uint32_t color);
  /// Sends what is waiting.
  void flush();

  int draw_calls() const { return draw_calls_; }
  void reset_draw_calls() { draw_calls_ = 0; }

 private:
  void apply_state();
  GLuint readable(GLuint texture);

  BatchState state_;
  std::vector<Quad> quads_;
  /// A copy of a target that is being drawn into itself.
  std::optional<Canvas> snapshot_;
  int draw_calls_ = 0;

  GLuint vertex_array_ = 0;
  GLuint vertex_buffer_ = 0;
  GLuint index_buffer_ = 0;
  GLuint nearest_sampler_;
  GLuint smooth_sampler_;
};
