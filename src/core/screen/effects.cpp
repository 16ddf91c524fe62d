/*
 * Redraws the finished game picture with blur, glow, tint or colour split. `obj_effect` runs as a
 * chain: the blur feeds the glow, and the result goes either to the split or to a tinted draw.
 * Each stage answers the surface to use next, which is the game surface itself when the stage has
 * nothing to do. The two smaller classes are temporary effects that destroy themselves by alarm.
 */
#include "core/screen/effects.h"

#include <algorithm>

#include "assets/shaders.h"
#include "core/screen/blur.h"
#include "core/tween/tween.h"
#include "platform/graphics/draw_state.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(obj_effect, on, blur, bloom, rgb, var_blur_amount, var_bloom_intensity,
             var_resolution_x, var_resolution_y, r, g, b, size, angle, rgb_mode);
DEFINE_CLASS(obj_effect_blur, var_blur_amount, var_resolution_x, var_resolution_y, duration);
DEFINE_CLASS(obj_effect_bloom, sity, sizze);

namespace {

/// A glow is too soft to show its texels, and costs a quarter as much.
constexpr Size glow_size{game_size.width / 2, game_size.height / 2};

// The first tint belongs to the copy that stays in place, the other two to the copies pushed
// apart, in the order draw_split uses them.
std::array<Color, 3> split_tints(ColorChannel staying) {
  switch (staying) {
    case ColorChannel::r: return {Color::red, Color::green, Color::blue};
    case ColorChannel::g: return {Color::green, Color::red, Color::blue};
    default: return {Color::blue, Color::red, Color::green};
  }
}

int color_component(double value) { return std::clamp(round_to_int(value), 0, 255); }

// The shader reads the glow from `bloom_texture` and the sharp game from the surface being drawn,
// so one draw combines both.
void draw_game_glowing(SurfaceId glow, double intensity, double spread) {
  const draw::Shading shading(shd_bloom);
  shading.set("bloom_texture", glow);
  shading.set("intensity", intensity);
  shading.set("blurSize", spread);
  const draw::Blending replacing(Blend::off);
  draw::surface(game_surface());
}

/// Leaves out what would land beyond the game area, on the window's border.
void draw_shifted(SurfaceId picture, Vec2 shift, Color tint) {
  // A shift of 10 to the right cuts 10 off the picture's right side; a shift of 10 to the left
  // skips its first 10 columns and draws from 0.
  const Rect part{std::max(-shift.x, 0.0), std::max(-shift.y, 0.0),
                  game_area.right - std::max(shift.x, 0.0),
                  game_area.bottom - std::max(shift.y, 0.0)};
  // A shift as large as the game area leaves nothing to draw.
  if (part.width() <= 0 || part.height() <= 0) return;
  draw::surface_part(picture, part,
                     {.x = part.left + shift.x, .y = part.top + shift.y, .tint = tint});
}

void draw_whole(SurfaceId picture, Color tint) {
  // Both conditions matter: a processed or tinted picture differs from the one on the window, and
  // anything on the GUI layer must still be covered.
  const bool is_unchanged = picture == game_surface() && tint == Color::white;
  // The border has just put that very picture on the window.
  if (is_unchanged && graphics().is_gui_blank()) return;
  const draw::Blending replacing(Blend::off);
  draw::surface(picture, {.tint = tint});
}

}  // namespace

void obj_effect::on_create() { depth = -1400; }

void obj_effect::on_draw_gui() {
  if (!on) return;
  const SurfaceId picture = processed_picture();
  if (rgb) {
    draw_split(picture);
    // Set after the draw, which is what makes the tints lag by a frame.
    color = split_tints(rgb_mode);
  } else {
    draw_whole(picture, ::rgb(color_component(r), color_component(g), color_component(b)));
  }
}

SurfaceId obj_effect::processed_picture() {
  if (!bloom) return blurred_picture();
  // Without intensity the glow adds nothing, so the blur is skipped too, even when `blur` is on.
  if (nearly_equal(var_bloom_intensity, 0)) return game_surface();

  const SurfaceId glow = blurred_picture();
  const draw::Into into(ready(surf_bloom));
  draw_game_glowing(glow, var_bloom_intensity, 0);
  return surf_bloom;
}

SurfaceId obj_effect::blurred_picture() {
  if (!blur || nearly_equal(var_blur_amount, 0)) return game_surface();
  const Vec2 resolution{var_resolution_x, var_resolution_y};
  const BlurPass down{shd_blur_y, resolution, var_blur_amount};
  const BlurPass across{shd_blur_x, resolution, var_blur_amount};
  const Size detail = bloom ? glow_size : game_size;
  // The inner call runs first and fills `surf_blur`, which the outer pass reads. They need two
  // surfaces, as one cannot be read and drawn into at once.
  return across.draw_into(surf_blur_v, down.draw_into(surf_blur, game_surface(), detail), detail);
}

void obj_effect::draw_split(SurfaceId picture) const {
  // The three channels, lying on one another, are the picture itself.
  const bool adds_up = nearly_equal(size, 0) && color == split_tints(rgb_mode);
  if (adds_up) return draw_whole(picture, Color::white);

  // `Blend::max` keeps the brighter value of each channel, so the copies need black beneath them
  // or the old picture would show through.
  draw::rectangle(game_area, Color::black);
  const draw::Blending lightening(Blend::max);
  const Vec2 push = unit_vector(-angle) * size;
  draw_shifted(picture, {}, color[0]);
  draw_shifted(picture, push, color[1]);
  draw_shifted(picture, -push, color[2]);
}

void obj_effect_blur::on_create() {
  depth = -9999;
  // `duration` is read only when this alarm fires, so the creator can still set it after creating
  // the instance.
  set_alarm(start_clearing, 1);
}

void obj_effect_blur::on_alarm(int alarm) {
  if (alarm == finish) return destroy();
  if (duration == forever) return;
  Anim_Create(*this, &obj_effect_blur::var_blur_amount,
              {.curve = circ_in_out, .to = 0, .frames = static_cast<double>(duration)});
  // The alarm is set for at least one frame, so a `duration` of 0 still ends in destroy().
  set_alarm(finish, std::max(duration, 1));
}

void obj_effect_blur::on_step() {
  // Each instance checks for itself, so however many are created, only the one that `first` finds
  // stays.
  if (first<obj_effect_blur>() != this) destroy();
}

void obj_effect_blur::on_draw() {
  // The picture has been through the view once already.
  const draw::InSpace unmoved(Space::pixels);
  // Draws at full size with no pose, which is right only while the pixel space above is in force.
  draw_game_blurred(final_surface, {var_resolution_x, var_resolution_y}, var_blur_amount);
}

void obj_effect_bloom::on_create() { depth = -999999; }

// The unblurred game serves as its own glow source, so the softness comes from `sizze` alone.
void obj_effect_bloom::on_draw_gui() { draw_game_glowing(game_surface(), sity, sizze); }
