// Sprites and surfaces.
#include <algorithm>
#include <cmath>

#include "platform/graphics/backend/graphics_state.h"
#include "platform/graphics/backend/ink.h"
#include "platform/graphics/draw.h"

namespace {

// A surface fills its own texture, whereas a sprite frame covers only its region of an atlas page.
constexpr Rect whole_texture{0, 0, 1, 1};

Transform placing(const Pose& pose) {
  return Transform::placing({pose.x, pose.y}, {pose.scale_x, pose.scale_y}, pose.angle);
}

/// The texture coordinates of `part`, in pixels, of a picture that lies at `whole`.
Rect uv_of(Rect part, Size picture, Rect whole) {
  // A picture 32 pixels wide that lies from 0.25 to 0.5 gets 0.25 / 32 a pixel, so a part that
  // starts at pixel 8 starts at 0.3125.
  const double across = whole.width() / picture.width;
  const double down = whole.height() / picture.height;
  return {whole.left + part.left * across, whole.top + part.top * down,
          whole.left + part.right * across, whole.top + part.bottom * down};
}

/// As much of `part` as lies within the picture, with the part's top-left corner at (0, 0).
std::optional<Patch> patch_of(Rect part, Size picture, Rect whole, const Pose& pose) {
  // What hangs over the edge is cut, but the rest keeps its place: a part from -4 to 12 of a
  // picture 10 wide leaves 0 to 10, drawn from 4 to 14.
  const Rect inside = common_part(part, Rect::sized(0, 0, picture.width, picture.height));
  if (is_empty(inside)) return std::nullopt;
  return Patch{.area = Rect::sized(inside.left - part.left, inside.top - part.top, inside.width(),
                                   inside.height()),
               .uv = uv_of(inside, picture, whole),
               .colors = all_corners(pose.tint),
               .alpha = pose.alpha};
}

/// Paints as much of an evenly tinted patch as can be seen. `ink` is in texture coordinates.
template <class Source>
void paint_ink(const Source& source, Rect ink, const Pose& pose, Patch patch) {
  // The caller must have made sure that there is a painter, as the pointer is used unchecked.
  Painter& painter = *active_painter();
  // Trimming to the ink is right only while transparent pixels leave the target as it was. In
  // other states, such as copying with blending off, they overwrite it and the whole patch must be
  // painted.
  if (painter.skips_transparent()) {
    const Rect whole = patch.uv;
    const Rect area = patch.area;
    patch.uv = common_part(whole, ink);
    if (is_empty(patch.uv)) return;
    // Each edge of the area moves as far as its edge in the texture did. With an area from 0 to 64
    // over 0 to 0.5, `across` is 128; ink that starts at 0.125 moves the left edge to 16.
    const double across = area.width() / whole.width();
    const double down = area.height() / whole.height();
    patch.area = {area.left + (patch.uv.left - whole.left) * across,
                  area.top + (patch.uv.top - whole.top) * down,
                  area.right + (patch.uv.right - whole.right) * across,
                  area.bottom + (patch.uv.bottom - whole.bottom) * down};
  }
  // The area is still unscaled and relative to the pose's position; the transform does the rest.
  painter.paint(source, placing(pose), patch);
}

/// Null when there is nothing to draw.
const AtlasRegion* frame_to_draw(Sprite sprite, double frame) {
  // The state's painter is set from `begin_frame` to `end_frame`, and only with a renderer, so
  // testing it also covers the renderer that is used next.
  const Graphics::State& state = graphics().state();
  return state.painter ? state.renderer->sprites.find(sprite, frame) : nullptr;
}

/// `origin` is the sprite's pixel that lands on the pose's position.
void paint_frame(Sprite sprite, const AtlasRegion& image, Vec2 origin, const Pose& pose) {
  const double width = sprite->width;
  const double height = sprite->height;
  // The columns `from` to `to` of the sprite, spread between `left` and `right`.
  const auto paint_columns = [&](double from, double to, double left, double right) {
    // Subtracting the origin puts it at (0, 0), the point about which the pose scales and turns.
    paint_ink(image.page, image.ink, pose,
              {.area = {left - origin.x, -origin.y, right - origin.x, height - origin.y},
               .uv = uv_of({from, 0, to, height}, {sprite->width, sprite->height}, image.uv),
               .colors = all_corners(pose.tint),
               .alpha = pose.alpha});
  };
  if (sprite->cap == 0) return paint_columns(0, width, 0, width);

  // Where the two ends do not fit, each is cut short at the middle rather than squashed.
  const double stretch = std::abs(pose.scale_x);
  // The cap is measured after scaling. With a cap of 10, a width of 40 and a scale of 3, each end
  // takes 10 / 3 units, which the scale turns back into 10 pixels. At a scale of 0.25 only 10
  // pixels are left, so each end shows its outer 5 columns over 20 units.
  const double cap = std::min<double>(sprite->cap, width * stretch / 2);
  const double unstretched = cap / stretch;
  paint_columns(0, cap, 0, unstretched);
  // When the ends were cut short they already meet at the middle, and there is no room for the
  // columns between them.
  if (cap == sprite->cap) paint_columns(cap, width - cap, unstretched, width - unstretched);
  paint_columns(width - cap, width, width - unstretched, width);
}

}  // namespace

namespace draw {

void sprite(Sprite sprite, double frame, const Pose& pose) {
  if (const AtlasRegion* image = frame_to_draw(sprite, frame)) {
    paint_frame(sprite, *image, {sprite->origin_x, sprite->origin_y}, pose);
  }
}

void sprite_stretched(Sprite sprite, double frame, Rect area, Color tint, double alpha) {
  if (const AtlasRegion* image = frame_to_draw(sprite, frame)) {
    // With the origin at (0, 0), the frame's top-left corner lands on the area's. The scale
    // carries the size, which lets `paint_frame` keep the ends of a capped sprite unstretched here
    // too.
    paint_frame(sprite, *image, {},
                {.x = area.left,
                 .y = area.top,
                 .scale_x = area.width() / sprite->width,
                 .scale_y = area.height() / sprite->height,
                 .tint = tint,
                 .alpha = alpha});
  }
}

void sprite_part(Sprite sprite, double frame, Rect part, const Pose& pose) {
  const AtlasRegion* image = frame_to_draw(sprite, frame);
  if (!image) return;
  // A part is painted as one patch, so the sprite's cap plays no role here.
  if (const auto patch = patch_of(part, {sprite->width, sprite->height}, image->uv, pose)) {
    paint_ink(image->page, image->ink, pose, *patch);
  }
}

void surface(SurfaceId surface, const Pose& pose) {
  if (const Canvas* canvas = graphics().state().find(surface)) {
    surface_part(surface, canvas->area(), pose);
  }
}

void surface_part(SurfaceId surface, Rect part, const Pose& pose) {
  const Canvas* canvas = graphics().state().find(surface);
  if (!active_painter() || !canvas) return;
  if (const auto patch = patch_of(part, canvas->size(), whole_texture, pose)) {
    // The canvas gives its ink in pixels, while `paint_ink` compares it with texture coordinates.
    paint_ink(*canvas, uv_of(canvas->ink(), canvas->size(), whole_texture), pose, *patch);
  }
}

void clear(Color color, double alpha) {
  if (Painter* painter = active_painter()) painter->clear(color, alpha);
}

void copy_screen(SurfaceId into) {
  Painter* painter = active_painter();
  const Canvas* target = graphics().state().find(into);
  if (!painter || !target) return;
  painter->save_state();
  // The whole state is replaced, so that the caller's transform, shader and channel mask do not
  // affect the copy. Blending is off so that alpha is copied too and old pixels do not show
  // through. The saved state brings the caller's settings back.
  painter->state = {.target = target, .blend = Blend::off};
  surface(game_surface());
  painter->restore_state();
}

}  // namespace draw
