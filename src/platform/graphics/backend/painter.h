#pragma once

#include <array>
#include <vector>

#include "platform/graphics/backend/atlas.h"
#include "platform/graphics/backend/batch.h"
#include "platform/graphics/backend/programs.h"
#include "platform/graphics/backend/transform.h"
#include "platform/graphics/draw.h"

/// What the scopes of draw_state.h change.
struct DrawState {
  const Canvas* target = nullptr;  ///< Null once it has been freed.
  Transform to_target;
  Blend blend = Blend::normal;
  Channels channels = Channels::all;
  Program* shader = nullptr;
};

/// A rectangle of a picture, and where it goes.
struct Patch {
  Rect area;  ///< Before it is placed.
  Rect uv;
  CornerColors colors;
  double alpha = 1;
};

/// In the order of a Quad's.
constexpr std::array<Vec2, 4> corners_of(Rect area) {
  return {{{area.left, area.top},
           {area.right, area.top},
           {area.left, area.bottom},
           {area.right, area.bottom}}};
}

/// Turns what is drawn, in the present state, into the quads of a batch.
class Painter {
 public:
  Painter(const AssetCatalog& assets, const DataFolder& data, const Atlas& atlas);

  DrawState state;
  void save_state() { saved_.push_back(state); }
  void restore_state();

  /// The corners are in the order of a Quad's; repeat the last for a triangle.
  void fill(const std::array<Vec2, 4>& corners, Color color, double alpha);
  void paint(GLuint atlas_page, const Transform& place, const Patch& patch);
  void paint(const Canvas& surface, const Transform& place, const Patch& patch);
  void clear(Color color, double alpha);

  /// Whether a transparent pixel leaves the target as it is.
  bool skips_transparent() const;

  /// The program, with nothing waiting to be drawn by it, so that its uniforms may change.
  Program* edit(Shader shader);
  /// Lets go of a surface that is about to be freed.
  void forget(const Canvas& surface);

  Programs& programs() { return programs_; }
  Batch& batch() { return batch_; }

 private:
  BatchState batch_state(GLuint texture) const;
  void add(const BatchState& how, const std::array<Vec2, 4>& corners, const Patch& patch);

  Programs programs_;
  Batch batch_;
  std::vector<DrawState> saved_;
  GLuint last_page_;
};
