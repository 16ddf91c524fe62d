/*
 * Handles presses on the settings page and draws it, both from the same table of rows, so that an
 * arrow answers where it is shown. A press goes through the rows to lower or raise, which change
 * the layout field in place, within the row's bounds, and play a sound. Nothing is saved here.
 */
#include "touch/pad_settings_page.h"

#include <limits>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "platform/platform.h"
#include "platform/storage/encoding.h"

namespace {

// `value` points to the layout field that the row changes. The joystick type has a step of 1
// between 0 and 1, so its arrows switch between two types.
struct Row {
  double PadLayout::*value;
  Sprite label;
  Vec2 label_at;
  double step;
  double lowest;
  double highest;
  Sound refusal_at_highest;
};

constexpr double unbounded = std::numeric_limits<double>::infinity();
constexpr Row rows[] = {
    {&PadLayout::button_scale, spr_button_scale_mobile, {120.5, 75}, 0.1, 1, 1145, {}},
    {&PadLayout::analog_scale, spr_analog_scale_mobile, {120.5, 121}, 0.1, 1, unbounded, {}},
    {&PadLayout::joystick_type, spr_analog_type_mobile, {124, 167}, 1, 0, 1, snd_hurt_mobile},
    {&PadLayout::controls_opacity,
     spr_controls_opacity_mobile,
     {106.5, 213},
     0.05,
     0.1,
     1,
     snd_hurt_mobile},
};

constexpr double lower_arrow_x = 459.5;
constexpr double raise_arrow_x = 531.5;
constexpr double value_x = 480;
constexpr Rect reset_button{241, 412.25, 399, 436.25};

Rect arrow(double x, const Row& row) { return Rect::sized(x, row.label_at.y, 10, 18); }

/// Steps that were added up would otherwise slip past their bounds.
double in_hundredths(double value) { return std::round(value * 100) / 100; }

// The bound is applied before rounding: an opacity of 0.12 goes to 0.07, is lifted to 0.1, and the
// next press is refused.
void lower(double& value, const Row& row) {
  const bool allowed = value > row.lowest;
  if (allowed) value = in_hundredths(std::fmax(value - row.step, row.lowest));
  audio().play(allowed ? snd_equip_mobile : snd_hurt_mobile);
}

void raise(double& value, const Row& row) {
  const bool allowed = value < row.highest;
  if (allowed) value = in_hundredths(std::fmin(value + row.step, row.highest));
  audio().play(allowed ? snd_coin_mobile : row.refusal_at_highest);
}

}  // namespace

void press_settings_page(PadLayout& layout, Vec2 at) {
  for (const Row& row : rows) {
    if (arrow(lower_arrow_x, row).contains(at)) lower(layout.*row.value, row);
    if (arrow(raise_arrow_x, row).contains(at)) raise(layout.*row.value, row);
  }
  if (reset_button.contains(at)) {
    // This also puts dragged controls back in their default places, since the positions are part
    // of the layout.
    layout = {};
    audio().play(snd_noise_mobile);
  }
}

void draw_settings_page(const PadLayout& layout, Color tint, double alpha) {
  const auto put = [&](Sprite sprite, Vec2 at) {
    draw::sprite(sprite, 0,
                 {.x = at.x, .y = at.y, .scale_x = 2, .scale_y = 2, .tint = tint, .alpha = alpha});
  };
  put(spr_controls_config_mobile, {220, 22.5});
  for (const Row& row : rows) {
    put(row.label, row.label_at);
    // One sprite is drawn for both arrows, from the left one's corner.
    put(spr_arrow_leftright_mobile, {lower_arrow_x, row.label_at.y});
    draw::text(font_touch_settings, format_number(layout.*row.value),
               {value_x, row.label_at.y - 1.5}, {.colors = all_corners(tint), .alpha = alpha});
  }
  put(spr_reset_config_mobile, {reset_button.left, reset_button.top});
}
