// Each of these changes how things are drawn until the end of its scope:
//
//   const draw::Into arena(Battle_GetBoardSurface());
//   draw_self();
//
// They are cheap: a batch ends only when something is drawn in a state that differs from the last.
#pragma once

#include <string_view>

#include "platform/assets/asset.h"
#include "platform/base/geometry.h"
#include "platform/graphics/surface.h"

enum class Blend {
  normal,    ///< By the source's alpha; an opaque target stays opaque.
  additive,  ///< source x source alpha + target
  max,       ///< source x source alpha + target x (1 - source colour)
  off,       ///< The source replaces the target, alpha included.
};

enum class Channels { all, color_only, alpha_only };

enum class Space {
  room,    ///< Room coordinates, through the view.
  pixels,  ///< The target's own pixels.
};

namespace draw {

/// Saves the drawing state and puts it back when it goes.
class Scope {
 public:
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 protected:
  Scope();
  ~Scope();
};

/// Draws into a surface, in its own pixels. With one that does not exist, nothing changes.
struct Into : Scope {
  explicit Into(SurfaceId surface);
};

struct Blending : Scope {
  explicit Blending(Blend blend);
};

struct Writing : Scope {
  explicit Writing(Channels channels);
};

struct InSpace : Scope {
  explicit InSpace(Space space);
};

/// Draws through a fragment shader, for which surfaces are sampled smoothly. Uniforms start at 0,
/// and one that the shader lacks is ignored.
struct Shading : Scope {
  explicit Shading(Shader shader);

  void set(std::string_view uniform, double value) const;
  void set(std::string_view uniform, Vec2 value) const;
  /// Binds the second sampler. Until then it reads the picture that is being drawn.
  void set(std::string_view sampler, SurfaceId surface) const;

 private:
  Shader shader_;
};

}  // namespace draw
