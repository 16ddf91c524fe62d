/*
 * Slides two boxes in from the sides, then carries them round the arena on an ellipse.
 * slide_boxes_in has to come first, since the later steps write through `a` and `b`; after
 * start_orbit, each call of advance_orbit moves both boxes by one step.
 */
#include "boss/turns/orbit_turn.h"

#include "battle/bullets/battle_platform.h"
#include "boss/bullets/battle_bullet_bom_anim.h"
#include "boss/turns/patterns.h"

DEFINE_CLASS(orbit_turn, art, brt, ars, brs, rr);

namespace {

Vec2 on_orbit(double degrees) {
  // y grows downward, so the sine is negated and growing degrees run anticlockwise. 0 gives (580,
  // 320) and 180 gives (60, 320), where slide_boxes_in leaves the boxes, so they start circling
  // without a jump.
  return orbit_turn::centre + Vec2{260 * cos_degrees(degrees), -160 * sin_degrees(degrees)};
}

orbit_turn::Box& slide_box_in(double from_x, double to_x) {
  auto& box = Battle_CreateBoardExtraRect({from_x, 320, 15, 15, 15, 15});
  Anim_Create(box, &Instance::x, {.curve = sine_out, .to = to_x, .frames = 40});
  return box;
}

}  // namespace

void orbit_turn::slide_boxes_in() {
  a = slide_box_in(-30, 60);
  b = slide_box_in(670, 580);
}

void orbit_turn::start_orbit() {
  a->rot = b->rot = -3;
  rr = rng().coin_flip();
  ars = brs = 0.5;
}

void orbit_turn::advance_orbit() {
  a->move_to(on_orbit(180 + art));
  b->move_to(on_orbit(brt));
  art += rr ? -ars : ars;
  brt += rr ? -brs : brs;
}

void orbit_turn::puff(const Box& box, Color tint) {
  create<battle_bullet_bom_anim>(box.x, box.y, above_everything).image_tint = tint;
}

void orbit_turn::send_platforms(double width, double speed, bool sticky) {
  for (const auto [x, y, hspeed] : {std::array{90.0, 343.0, speed}, {550, 298, -speed}}) {
    Battle_MakePlatform(
        {.x = x, .y = y, .sticky = sticky, .width = width, .hspeed = hspeed, .auto_destroy = true});
  }
}

void orbit_turn::on_turn_ended() {
  destroy_all<battle_platform>();
  destroy_all<Box>();
  Parent::on_turn_ended();
}
