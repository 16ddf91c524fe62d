#include "platform/graphics/backend/painter.h"

#include <algorithm>
#include <cmath>

namespace {

/// At a half-pixel position every seam between texels lies exactly on a pixel's centre, and
/// rounding would pick a side at random. Moved by this much, they all fall the same way.
constexpr double tie_break = -1.0 / 64;
/// Far beyond any target, and near enough for a float to clip accurately.
constexpr double farthest = 1e6;
/// Where OpenGL runs in software, filling this many pixels without a texture saves more than a draw
/// call of its own costs.
constexpr double wide_area = 200000;

/// Gives the same picture without reading the target.
Blend for_opaque_source(Blend blend) { return blend == Blend::normal ? Blend::off : blend; }

std::uint32_t packed(Color color, double alpha) {
  const auto opacity = static_cast<std::uint32_t>(alpha > 0 ? std::min(alpha, 1.0) * 255 + 0.5 : 0);
  return (static_cast<std::uint32_t>(color) & 0xFFFFFF) | opacity << 24;
}

std::array<Vec2, 4> mapped(const Transform& transform, std::array<Vec2, 4> corners) {
  for (Vec2& corner : corners) corner = transform(corner);
  return corners;
}

/// Whether each texel covers a whole number of pixels.
bool keeps_pixel_grid(const Transform& transform) {
  const auto whole = [](Vec2 step) {
    return nearly_equal(step.x, std::round(step.x)) && nearly_equal(step.y, std::round(step.y));
  };
  return whole(transform.x_axis) && whole(transform.y_axis);
}

}  // namespace

Painter::Painter(const AssetCatalog& assets, const DataFolder& data, const Atlas& atlas)
    : programs_(assets.shaders, data), last_page_(atlas.first_page()) {}

void Painter::restore_state() {
  state = saved_.back();
  saved_.pop_back();
}

void Painter::fill(const std::array<Vec2, 4>& corners, Color color, double alpha) {
  constexpr Rect white_texel{};
  const std::array<Vec2, 4> placed = mapped(state.to_target, corners);
  BatchState how = batch_state(last_page_);
  if (!state.shader && std::abs(cross(placed[1] - placed[0], placed[2] - placed[0])) > wide_area) {
    how.program = &programs_.flat;
    if (alpha >= 1) how.blend = for_opaque_source(how.blend);
  }
  add(how, placed, {.uv = white_texel, .colors = all_corners(color), .alpha = alpha});
}

void Painter::paint(GLuint atlas_page, const Transform& place, const Patch& patch) {
  last_page_ = atlas_page;
  add(batch_state(atlas_page), mapped(state.to_target.after(place), corners_of(patch.area)), patch);
}

void Painter::paint(const Canvas& surface, const Transform& place, const Patch& patch) {
  if (!state.target) return;
  const Transform to_target = state.to_target.after(place);
  BatchState how = batch_state(surface.texture());
  if (state.shader) {
    how.smooth = true;
  } else {
    if (state.target->is_window() && !keeps_pixel_grid(to_target)) {
      how.program = &programs_.sharp;
      how.smooth = true;
    }
    if (surface.is_opaque() && patch.alpha >= 1) how.blend = for_opaque_source(how.blend);
  }
  add(how, mapped(to_target, corners_of(patch.area)), patch);
}

void Painter::clear(Color color, double alpha) {
  if (state.target) batch_.clear(*state.target, state.channels, packed(color, alpha));
}

bool Painter::skips_transparent() const {
  return !state.shader && (state.blend == Blend::normal || state.blend == Blend::additive);
}

Program* Painter::edit(Shader shader) {
  batch_.flush();
  return programs_.find(shader);
}

void Painter::forget(const Canvas& surface) {
  batch_.flush();
  programs_.forget(surface);
  if (state.target == &surface) state.target = nullptr;
  for (DrawState& saved : saved_) {
    if (saved.target == &surface) saved.target = nullptr;
  }
}

BatchState Painter::batch_state(GLuint texture) const {
  return {.target = state.target,
          .program = state.shader ? state.shader : &programs_.plain,
          .texture = texture,
          .blend = state.blend,
          .channels = state.channels};
}

void Painter::add(const BatchState& how, const std::array<Vec2, 4>& corners, const Patch& patch) {
  if (!how.target || (skips_transparent() && patch.alpha <= 0)) return;

  const double nudge = how.smooth ? 0 : tie_break;
  const auto coordinate = [nudge](double value) {
    return static_cast<float>(std::clamp(value + nudge, -farthest, farthest));
  };
  const std::array<Vec2, 4> uvs = corners_of(patch.uv);
  Quad quad;
  for (std::size_t corner = 0; corner < quad.size(); ++corner) {
    const Vec2 at = corners[corner];
    if (std::isnan(at.x) || std::isnan(at.y)) return;
    quad[corner] = {coordinate(at.x), coordinate(at.y), static_cast<float>(uvs[corner].x),
                    static_cast<float>(uvs[corner].y), packed(patch.colors[corner], patch.alpha)};
  }
  batch_.add(how, quad);
}
