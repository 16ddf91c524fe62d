/*
 * Presents the finished game picture on the window after each frame's drawing. With the border on,
 * it lays down the decorative picture, then the optional blurred copy, then the sharp game on top,
 * all through one mapping from picture pixels to window pixels. With it off, the game alone is
 * fitted to the window. A change of picture keeps the old one beneath while a tween raises
 * `_alpha` from 0 to 1.
 */
#include "core/screen/border.h"

#include <utility>

#include "assets/sprites.h"
#include "core/screen/blur.h"
#include "core/tween/tween.h"
#include "platform/graphics/display.h"
#include "platform/graphics/draw_state.h"
#include "platform/host/window.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(border, _enabled, _alpha, blur, var_blur_amount, var_resolution_x, var_resolution_y);

namespace {

// In the pixels of the border's picture.
constexpr Size frame_size{960, 540};
constexpr Vec2 game_corner{160, 30};
constexpr Vec2 blurred_copy_corner{32, -48};
constexpr double blurred_copy_scale = 1.4;
constexpr double blurred_copy_alpha = 0.5;

// With an origin of (0, 0) and a scale of 2, the game corner (160, 30) lands on (320, 60).
Vec2 to_window(const GuiMapping& frame, Vec2 point) { return frame.origin + point * frame.scale; }

/// No picture is black.
void draw_picture(Sprite picture, const GuiMapping& frame, double alpha) {
  const Rect area = Rect::sized(frame.origin.x, frame.origin.y, frame_size.width * frame.scale,
                                frame_size.height * frame.scale);
  if (picture) {
    draw::sprite_stretched(picture, 0, area, Color::white, alpha);
  } else {
    draw::rectangle(area, Color::black, alpha);
  }
}

void present_game(const GuiMapping& at) {
  // The GUI layer takes the very mapping that the game is drawn with, so the two stay aligned at
  // any window size.
  display().gui = at;
  const draw::Blending replacing(Blend::off);
  draw::surface(game_surface(), {at.origin.x, at.origin.y, at.scale, at.scale});
}

}  // namespace

void border::on_create() {
  persistent = true;
  _sprite = spr_border_simple;
}

void border::on_step() {
  // Once the new picture is opaque the old one is hidden, and dropping it saves a draw.
  if (_enabled && _alpha >= 1) _sprite_previous = {};
}

void border::on_post_draw() {
  if (!_enabled) return present_game(GuiMapping::fitting(game_size, window().size()));

  const GuiMapping frame = GuiMapping::fitting(frame_size, window().size());
  draw_pictures(frame);
  if (blur) draw_blurred_copy(frame);
  present_game({to_window(frame, game_corner), frame.scale});
}

void border::draw_pictures(const GuiMapping& frame) const {
  // The window starts out black.
  if (_sprite_previous) draw_picture(_sprite_previous, frame, 1);
  draw_picture(_sprite, frame, _alpha);
}

void border::draw_blurred_copy(const GuiMapping& frame) {
  const Vec2 corner = to_window(frame, blurred_copy_corner);
  const double scale = blurred_copy_scale * frame.scale;
  // The copy fades along with the picture: at an `_alpha` of 0.5 it is drawn at 0.25.
  draw_game_blurred(
      surf, {var_resolution_x, var_resolution_y}, var_blur_amount,
      {corner.x, corner.y, scale, scale, 0, Color::white, blurred_copy_alpha * _alpha});
  // The copy is made to lie on the plain picture.
  _sprite = spr_border_simple;
}

void Border_SetEnabled(bool enabled, bool blur) {
  window().set_size(enabled ? frame_size : game_size);
  border& frame = the<border>();
  // A fade still under way would go on writing `_alpha` after it is set to 1 below.
  Anim_Destroy(frame, &border::_alpha);
  frame._enabled = enabled;
  frame._sprite = enabled ? spr_border_simple : Sprite();
  frame._sprite_previous = {};
  frame._alpha = 1;
  // Switching the border off keeps the last choice of `blur`, which on_post_draw does not consult
  // until it is on again.
  if (enabled) frame.blur = blur;
}

bool Border_IsEnabled() { return the<border>()._enabled; }
Sprite Border_GetSprite() { return the<border>()._sprite; }

void Border_SetSprite(Sprite sprite, bool fade, double frames) {
  border& frame = the<border>();
  frame._sprite_previous = std::exchange(frame._sprite, sprite);
  if (!fade) return;
  frame._alpha = 0;
  // Ends an earlier fade first, so that two tweens never drive `_alpha` together.
  Anim_Destroy(frame, &border::_alpha);
  Anim_Create(frame, &border::_alpha, {.to = 1, .frames = frames});
}
