/*
 * One class shows many background elements, and its kind decides which. `make_bg` creates an
 * element and gives it a kind; the first step after that sets up its picture, place and motion,
 * using `a` as the mark that this is done. Bars, lines and particles count down `duration` and
 * then vanish, while backdrops stay. Drawing depends on the kind too: backdrops and bars are drawn
 * mirrored, the rest plainly.
 */
#include "boss/show/battle_bg.h"

#include <algorithm>
#include <optional>

#include "assets/sprites.h"
#include "boss/show/lights.h"
#include "boss/show/mirrored_picture.h"
#include "core/screen/game_area.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_bg, type, mode, duration, a);

namespace {

using enum battle_bg_kind;

// A kind packs type and mode into one number, so 23 would be type 2, mode 3. A mode therefore has
// to stay below 10.
constexpr int modes_per_type = 10;
constexpr int line_frame = 1;

struct Backdrop {
  battle_bg_kind kind;
  Sprite picture;
  double y;
  double scale;
  std::optional<double> depth;  ///< Left out, its creator chooses.
  Mirroring mirroring;
};

// Gives null for a kind that is not a backdrop, which `on_draw` uses to tell the two apart. The
// table is static, so the pointer stays valid.
const Backdrop* find_backdrop(battle_bg_kind kind) {
  static const Backdrop backdrops[] = {
      {corridor, spr_battle_bg_corridor, 240, 0.5, -90, Mirroring::all_round},
      {full_screen, spr_battle_bg_fullscreen, 240, 1, -110, Mirroring::all_round},
      {kingdom, spr_battle_bg_kingdom, 240, 2, -110, Mirroring::all_round},
      {color, spr_battle_bg_color, 240, 1, -109, Mirroring::all_round},
      {tall_building, spr_battle_bg_tallbuilding, 480, 1, -112, Mirroring::none},
      {buildings, spr_battle_bg_buildings, 440, 2, -111, Mirroring::sideways},
      {hole, spr_battle_bg_hole, 440, 1, {}, Mirroring::sideways},
  };
  const Backdrop* const found = std::ranges::find(backdrops, kind, &Backdrop::kind);
  return found == std::end(backdrops) ? nullptr : found;
}

void set_up_dust(battle_bg& speck) {
  speck.image = spr_pixel;
  speck.move_to({rng().real(0, 640), rng().real(-30, 0)});
  speck.direction = rng().real(-115, -100);
  speck.speed = rng().real(0.6, 2);
  speck.set_image_scale(rng().real(1, 2.3));
  speck.depth = -111;
  speck.duration = 320;
  fade(speck, {.curve = sine_in, .from = 0, .to = 0.6, .frames = 60});
  // The fade out starts at 260 and takes 60 frames, so the speck is gone from sight just as its
  // duration of 320 ends.
  fade(speck, {.curve = sine_in, .from = 0.6, .to = 0, .frames = 60, .delay = 260});
  speck.image_alpha = 0;
}

void set_up_rain(battle_bg& streak) {
  streak.image = spr_pixel;
  streak.move_to({rng().real(0, 640), -20});
  streak.vspeed = 24;
  streak.image_scale_x = rng().real(0.5, 1);
  streak.image_scale_y = rng().real(80, 100);
  streak.image_alpha = 1;
  streak.image_tint = Color::white;
  streak.depth = -112;
  // At 24 a step, 25 steps carry the streak about 600 down from its start at -20.
  streak.duration = 25;
}

void set_up_rising_circle(battle_bg& circle) {
  circle.image = spr_bg_circle;
  circle.move_to({rng().real(0, 640), 500});
  circle.direction = rng().real(80, 100);
  circle.speed = 2;
  circle.set_image_scale(rng().real(0.1, 0.6));
  circle.image_tint = light_cyan;
  circle.depth = -111;
  circle.duration = 60;
  fade(circle, {.curve = sine_in, .from = 0, .to = 0.8, .frames = 10});
  // Faded out after 50 frames, within the duration of 60.
  fade(circle, {.curve = sine_in, .from = 0.8, .to = 0, .frames = 40, .delay = 10});
  circle.image_alpha = 0;
}

}  // namespace

battle_bg& make_bg(battle_bg_kind kind, Vec2 at) {
  battle_bg& element = create<battle_bg>(at.x, at.y);
  element.become(kind);
  return element;
}

battle_bg_kind battle_bg::kind() const {
  return battle_bg_kind{static_cast<int>(type) * modes_per_type + mode};
}

void battle_bg::become(battle_bg_kind new_kind) {
  type = BgType{static_cast<int>(new_kind) / modes_per_type};
  mode = static_cast<int>(new_kind) % modes_per_type;
  // Has the next step set the element up again, so a kind can also be changed later.
  a = 0;
}

void battle_bg::on_create() {
  depth = -110;
  image = spr_battle_bg;
  image_scale_x = 1000;
  image_angle = 180;
  image_speed = 0;
}

void battle_bg::on_step() {
  switch (kind()) {
    case bar: break;
    case pulsing_bar: pulse(); break;
    case line: image_frame = line_frame; break;
    case dust:
    case rain:
    case rising_circle:
      if (a == 0) set_up_particle();
      break;
    default:
      if (a == 0) set_up_backdrop();
      // Returns before the countdown, so a backdrop is not removed by its duration.
      return;
  }
  // Tests for exactly zero after subtracting, so a duration that starts at 0 or below passes it by
  // and the element stays.
  if (--duration == 0) destroy();
}

void battle_bg::pulse() {
  a += 0.2;
  // The sine advances by 0.04 a step, so the height swings between 0.7 and 1.3 about once in 157
  // steps.
  image_scale_y = 1 - 0.3 * std::sin(a / 5);
}

void battle_bg::set_up_backdrop() {
  const Backdrop* const backdrop = find_backdrop(kind());
  if (!backdrop) return;
  image = backdrop->picture;
  move_to({game_center.x, backdrop->y});
  image_angle = 0;
  set_image_scale(backdrop->scale);
  // The corridor keeps the alpha it already has.
  if (kind() != corridor) image_alpha = 1;
  // The hole has no depth in the table and keeps its present one.
  depth = backdrop->depth.value_or(depth);
  a = 1;
}

void battle_bg::set_up_particle() {
  if (kind() == dust) set_up_dust(*this);
  if (kind() == rain) set_up_rain(*this);
  if (kind() == rising_circle) set_up_rising_circle(*this);
  a = 1;
}

void battle_bg::on_draw() {
  // Until its first step, an element of any kind still wears the bar's picture.
  const bool is_bar = kind() == bar || kind() == pulsing_bar;
  const bool looks_like_bar = image == spr_battle_bg && image_frame != line_frame;
  // A line shares the bar's picture and is told apart by its frame, which `on_step` sets.
  if (image_alpha <= 0 || (looks_like_bar && !is_bar)) return;

  const Backdrop* const backdrop = find_backdrop(kind());
  if (backdrop) {
    draw_mirrored(image, image_frame, pose(), backdrop->mirroring);
  } else if (is_bar) {
    draw_mirrored_about_origin(image, image_frame, pose());
  } else {
    draw_self();
  }
}
