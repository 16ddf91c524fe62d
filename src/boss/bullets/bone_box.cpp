/*
 * Draws warnings that blink for a set number of frames, then play a sound and destroy themselves.
 * The base class does the counting, the colour changes and the drawing into the arena, while the
 * derived classes supply the shape and the closing sound through two virtual methods. Two of them
 * also switch the base to a single blink with a fade, which they must do after the base's
 * on_create has run.
 */
#include "boss/bullets/bone_box.h"

#include "assets/sounds.h"
#include "battle/arena/battle_board.h"
#include "boss/bullets/bone_makers.h"
#include "core/math/vectors.h"
#include "platform/platform.h"

DEFINE_CLASS(bone_warning, duration, color, alpha, x1, y1, x2, y2);
DEFINE_CLASS(bone_box, sound, follow, angle, center_x, center_y, xx1, yy1, xx2, yy2, xx3, yy3, xx4,
             yy4);
DEFINE_CLASS(bone_box_round, gap);
DEFINE_CLASS(bone_box_round_1, gap);
DEFINE_CLASS(battle_bullet_bone_box);

namespace {

constexpr int blink_frames = 5;

Vec2 arena_center() { return the<battle_board>().position(); }

}  // namespace

void bone_warning::on_create() {
  depth = bullet_depth;
  set_alarm(blink, blink_frames);
}

void bone_warning::blink_once_and_fade(double fade_from) {
  keeps_blinking_ = false;
  // The fade's delay of 10 and its 15 frames add up to this, so it ends as the warning does.
  duration = 25;
  alpha = 0.6;
  Anim_Create(*this, &bone_warning::alpha,
              {.curve = circ_out, .from = fade_from, .to = 0, .frames = 15, .delay = 10});
}

void bone_warning::on_alarm(int /*blink*/) {
  color = color == Color::red ? Color::yellow : Color::red;
  // Without repeated blinking the alarm is set again only on yellow: red turns yellow at frame 5
  // and red again at frame 10, and stays so.
  if (keeps_blinking_ || color == Color::yellow) set_alarm(blink, blink_frames);
}

void bone_warning::on_step() {
  // A duration of 10 ends on the tenth step, and one of 0 or less on the first.
  if (--duration > 0) return;
  audio().play(closing_sound());
  destroy();
}

void bone_warning::on_draw() {
  // This object directs the drawing to the arena's surface for as long as it lives, so it must
  // stay in scope during draw_warning.
  const draw::Into arena(Battle_GetBoardSurface());
  draw_warning();
}

Rect bone_warning::area() const {
  const Rect between = Rect::between({x1, y1}, {x2, y2});
  // The far edges move out by one so that both corners are covered: 10 to 20 becomes 10 to 21,
  // which is 11 pixels.
  return {between.left, between.top, between.right + 1, between.bottom + 1};
}

void bone_box::on_create() {
  Parent::on_create();
  blink_once_and_fade(0.8);
  // Kept as the arena's middle at creation. on_pre_draw measures the corners from it once the
  // arena has moved.
  center_x = arena_center().x;
  center_y = arena_center().y;
}

void bone_box::on_pre_draw() {
  if (!follow) return;
  angle = the<battle_board>().angle;
  const auto carry = [this](Vec2 corner, double& to_x, double& to_y) {
    // Works from the original corners each time, so the turns do not add up from frame to frame.
    // x1 to y2 must stay as they were given.
    const Vec2 turned = RotateAround({center_x, center_y}, corner, arena_center(), angle);
    to_x = turned.x;
    to_y = turned.y;
  };
  carry({x1, y1}, xx1, yy1);
  carry({x2, y2}, xx2, yy2);
  carry({x2, y1}, xx3, yy3);
  carry({x1, y2}, xx4, yy4);
}

Sound bone_box::closing_sound() const { return sound ? snd_bone_out : Sound{}; }

void bone_box::draw_warning() const {
  if (!follow) return draw::rectangle(area(), color, alpha);
  // The strip must have its y2 side on the arena's edge. With y1 at 300 and y2 at 320 the band is
  // 40 thick, 20 on each side of that edge.
  const Vec2 first{xx1, yy1}, second{xx2, yy2}, third{xx3, yy3}, fourth{xx4, yy4};
  draw::line(first, third, 1, color, alpha);
  draw::line(first, fourth, 1, color, alpha);
  draw::line(second, third, 1, color, alpha);
  // A band along the arena's edge, of which the arena keeps the inner half.
  draw::line(second, fourth, 2 * std::abs(y2 - y1), color, alpha);
}

void bone_box_round::on_create() {
  Parent::on_create();
  blink_once_and_fade(0.6);
  const Rect arena = arena_inside();
  x1 = arena.left - 1;
  y1 = arena.top - 1;
  x2 = arena.right + 1;
  y2 = arena.bottom + 1;
}

void bone_box_round::draw_warning() const {
  draw::rectangle(area(), color, alpha);
  // The disc has to come after the rectangle to cut the safe area out of it.
  draw::disc(arena_center(), gap, Color::black);
}

Sound bone_box_round_1::closing_sound() const { return snd_bone_out; }

// This outline and the rectangle below ignore alpha, and both keep the base's steady blinking.
void bone_box_round_1::draw_warning() const { draw::circle_outline(arena_center(), gap, color); }

Sound battle_bullet_bone_box::closing_sound() const { return snd_stab; }

void battle_bullet_bone_box::draw_warning() const { draw::rectangle_outline(area(), color); }
