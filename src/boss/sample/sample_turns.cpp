/*
 * Two sample turns and the small helpers that they share. `turn_test` makes its attacks on
 * creation and in an alarm that sets itself again, while `test` arranges the soul and board during
 * preparation and then makes its bones at fixed times on a timeline.
 */
#include "boss/sample/sample_turns.h"

#include "battle/arena/battle_board.h"
#include "battle/arena/battle_board_edge.h"
#include "battle/arena/battle_board_extra_rect.h"
#include "battle/soul/battle_soul_blue.h"
#include "battle/soul/battle_soul_red.h"
#include "boss/bullets/makers.h"
#include "boss/turns/patterns.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(turn_test);
DEFINE_CLASS(test);

namespace {

void send_blaster(double scale, int beam) {
  Battle_MakePB_Normal(
      {.from = {0, 0, 0}, .to = {320, 200, 0}, .delay = 30, .scale = {scale, scale}, .beam = beam});
}

void raise_bone(Bone bone, double rise, double frames = 40, double delay = 0) {
  // Overrides the caller's value. The bone is a copy, so the caller's own is untouched.
  bone.auto_destroy = true;
  // Up is negative, so a rise of 50 becomes a change of -50.
  slide_in(Battle_MakeBoneBottom(bone),
           {.curve = cubic_out, .change = -rise, .frames = frames, .delay = delay});
}

void lower_bone(Bone bone) {
  bone.auto_destroy = true;
  slide_in(Battle_MakeBoneTop(bone), {.curve = cubic_out, .change = 50, .frames = 40});
}

void open_notch() {
  Battle_CreateBoardExtraRect({.x = 320, .y = 255, .up = 10, .down = 10, .left = 30, .right = 30})
      .color_frame = Color::black;
  // The edges stand at 320 - 35 and 320 + 35, each 5 outside the notch, which reaches 30 to either
  // side. The right one is the left one mirrored.
  create<battle_board_edge>(285, 0);
  create<battle_board_edge>(355, 0).image_scale_x = -1;
}

}  // namespace

void turn_test::on_create() {
  send_blaster(1.5, 40);
  Battle_SetSoul(class_of<battle_soul_red>);
  Battle_MakeBone({.x = 320, .y = 320, .length = 10}).set_image_scale(3);
  Parent::on_create();
}

void turn_test::on_alarm(int /*next_blaster*/) {
  send_blaster(1, 20);
  set_alarm(next_blaster, 30);
}

void test::on_preparation() {
  Battle_SetSoul(class_of<battle_soul_blue>);
  Battle_SetBoardSize({65, 65, 200, 200, 20});
}

void test::run_timeline() {
  if (at(10)) {
    open_notch();
    raise_bone({.x = 530, .length = 90, .hspeed = -4, .type = BulletType::blue}, 50);
    // Starting 100 further right at the same speed of 4, this bone arrives 25 frames behind the
    // first.
    raise_bone({.x = 630, .length = 30, .hspeed = -4}, 20, 40, 20);
  }
  if (at(100)) {
    lower_bone({.x = 110, .length = 90, .hspeed = 4});
    raise_bone({.x = 530, .length = 20, .hspeed = -4}, 20);
  }
  if (at(200)) {
    // The lanes mirror each other about x = 320: both start 210 away at a speed of 4, so the pairs
    // meet there after about 52 frames.
    for (const auto [x, hspeed] : {Lane{110, 4}, Lane{530, -4}}) {
      lower_bone({.x = x, .length = 75, .hspeed = hspeed});
      raise_bone({.x = x, .length = 15, .hspeed = hspeed}, 20);
    }
  }
  if (at(260)) Battle_SetBoardSize({65, 65, 65, 65});
  if (at(310)) raise_bone({.x = 390, .length = 30, .hspeed = -1, .duration = 200}, 30, 30);
}
