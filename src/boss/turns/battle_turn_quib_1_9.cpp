// Turn 9: the arena drifts over a floor of bones with the soul on a platform, while a line of bones
// sweeps up and down in a strip of its own and boxes carry more bones through from either side.
#include "battle/arena/battle_board_cover.h"
#include "battle/arena/battle_board_extra_rect.h"
#include "battle/bullets/battle_platform.h"
#include "boss/bullets/makers.h"
#include "boss/lines/late_lines.h"
#include "boss/menu/battle_buttonslot_randomer.h"
#include "boss/turns/boss_turn.h"
#include "boss/turns/patterns.h"

class battle_turn_quib_1_9 : public boss_turn {
  INSTANCE_CLASS(battle_turn_quib_1_9, boss_turn);

  double hby = 210;                    ///< The height of the line.
  Ref<battle_board_extra_rect> rect1;  ///< The strip that rides with it.

  void on_preparation() override;
  void on_turn_ended() override;

 private:
  void run_timeline() override;
  void add_line_bone(double x) const;
  void open_strip();
  void carry_line();
  void sweep_line();
  void drop_strip();
};

DEFINE_CLASS(battle_turn_quib_1_9, hby);

namespace {

using Box = battle_board_extra_rect;

// The turn tells its bones and boxes apart by these speeds.
constexpr double line_speed = 2;
constexpr double leftward_speed = -4;
constexpr double rightward_speed = 2.5;

constexpr HalfExtents low_lane_box{.up = 22, .down = 17, .left = 16, .right = 16};
constexpr HalfExtents high_lane_box{.up = 17, .down = 22, .left = 16, .right = 16};
constexpr HalfExtents column_box{.up = 65, .down = 15, .left = 10, .right = 10};
constexpr HalfExtents gate_box{.up = 65, .down = 20, .left = 10, .right = 10};

/// They keep the soul in the arena while the strip passes its ceiling and floor.
void bar_ceiling_and_floor() {
  for (const double y : {245, 395}) {
    Battle_CreateBoardCover({.x = 320, .y = y, .left = 320, .right = 320, .up = 5, .down = 5});
  }
}

void slide_platform_in() {
  auto& platform = Battle_MakePlatform({.x = 230, .y = 345, .width = 70});
  Anim_Create(platform, &Instance::x, {.curve = quad_out, .to = 320, .frames = 20});
}

/// On either side of the wall, for the arena to drift over.
void extend_floor() {
  const auto lay = [](int i) {
    Battle_MakeBoneBottom(
        {.x = 318.0 + 11 * i, .length = 36, .auto_destroy = true, .duration = 900})
        .y += 13;
  };
  for (int i = 8; i <= 25; ++i) lay(i);
  for (int i = -7; i >= -25; --i) lay(i);
}

/// Right, left, and right again.
void set_adrift(Instance& raft) {
  tween_through(raft, &Instance::hspeed,
                {{.curve = sine_in, .from = 0, .to = 1, .frames = 30},
                 {.curve = sine_in_out, .to = -1, .frames = 60, .delay = 180},
                 {.curve = sine_in_out, .to = 1, .frames = 60, .delay = 560}});
}

void moor_in_middle(Instance& raft) {
  if (std::floor(raft.x) == 320) raft.hspeed = 0;
}

void set_off(Instance& traveller, double hspeed, double delay) {
  Anim_Create(traveller, &Instance::hspeed,
              {.curve = quad_out, .to = hspeed, .frames = 10, .delay = delay});
}

void send_box(Vec2 from, const HalfExtents& size, double hspeed) {
  auto& box = Battle_CreateBoardExtraRect({.x = from.x, .y = from.y});
  resize(box, size, {.curve = quad_out, .frames = 10});
  set_off(box, hspeed, 10);
}

/// It sets off a frame after its box, whose piece of arena lags by as much.
void send_cargo(const Bone& bone, double hspeed) { set_off(Battle_MakeBoneV(bone), hspeed, 11); }

void send_lane_box() {
  const bool high = rng().coin_flip();
  send_box({600, high ? 272.0 : 316.0}, high ? high_lane_box : low_lane_box, leftward_speed);
  for (int i = 0; i < 3; ++i) {
    send_cargo({.x = 589.0 + 11 * i, .y = high ? 275.0 : 314.0, .length = 30, .auto_destroy = true},
               leftward_speed);
  }
}

void send_column_box() {
  send_box({60, 320}, column_box, rightward_speed);
  for (int i = 0; i <= 20; ++i) {
    send_cargo({.x = 60, .y = 400.0 - 60 * i, .length = 20, .vspeed = 1.5}, rightward_speed);
  }
}

void send_gate_box() {
  send_box({400, 320}, gate_box, leftward_speed);
  send_cargo({.x = 400, .y = 298, .length = 75, .type = blue_or_orange(), .auto_destroy = true},
             leftward_speed);
}

/// Shuts the boxes that travel at that speed, and then takes them away with their bones.
void close_lane(double hspeed, const HalfExtents& open_size) {
  const Tween take_away{.to = std::copysign(2000, hspeed), .delay = 10};
  for (auto& box : all<Box>()) {
    if (box.hspeed != hspeed) continue;
    box.extents() = open_size;
    resize(box, {}, {.curve = quad_out, .frames = 10});
    Anim_Create(box, &Instance::x, take_away);
  }
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.hspeed != hspeed) continue;
    Anim_Create(bone, &Instance::x, take_away);
    bone.auto_destroy = true;
  }
  audio().play(snd_ding);
}

void drop_platform() {
  for (auto& platform : all<battle_platform>()) {
    platform.gravity = 0.12;
    platform.hspeed = 0.4;
  }
}

}  // namespace

void battle_turn_quib_1_9::on_preparation() {
  say(line_back_down);
  soul().moveable = true;
  Battle_SetBoardSize({65, 65, 65, 65, 10});
  make_soul_blue();
}

void battle_turn_quib_1_9::run_timeline() {
  if (at(1)) {
    Battle_MakeBoneWallBottom({.pause = 30, .length = 33, .duration = 863});
    for (int i = 0; i <= 10; ++i) add_line_bone(10 + 60 * i);
    bar_ceiling_and_floor();
  }
  if (every(30, {.from = 30, .to = 810})) add_line_bone(10);
  if (at(30)) {
    slide_platform_in();
    open_strip();
    extend_floor();
  }
  if (during({.from = 31, .to = 850})) carry_line();
  if (every(180, {.from = 60, .to = 780})) sweep_line();
  if (at(60)) {
    set_adrift(arena());
    for (auto& platform : all<battle_platform>()) set_adrift(platform);
  }
  if (every(70, {.from = 70, .to = 210})) send_lane_box();
  if (at(270)) {
    for (auto& platform : all<battle_platform>()) platform.sticky = true;
    close_lane(leftward_speed, low_lane_box);
  }
  if (every(90, {.from = 290, .to = 560})) send_column_box();
  if (at(650)) close_lane(rightward_speed, column_box);
  if (every(40, {.from = 650, .to = 770})) send_gate_box();
  if (during({.from = 760})) {
    moor_in_middle(arena());
    for (auto& platform : all<battle_platform>()) moor_in_middle(platform);
  }
  if (at(850)) drop_strip();
  if (at(890)) create<battle_buttonslot_randomer>();
  if (at(910)) {
    burst_from_floor({.length = 90, .rise = 110, .rise_frames = 20, .auto_destroy = true});
    drop_platform();
  }
  if (at(970)) Battle_EndTurn();
}

void battle_turn_quib_1_9::add_line_bone(double x) const {
  Battle_MakeBoneH({.x = x, .y = hby, .length = 20, .hspeed = line_speed, .auto_destroy = true});
}

void battle_turn_quib_1_9::open_strip() {
  rect1 = Battle_CreateBoardExtraRect({.x = 320, .y = 210});
  resize(*rect1, {10, 10, 65, 65}, {.curve = quad_out, .frames = 20});
}

void battle_turn_quib_1_9::carry_line() {
  // The strip's piece lags a frame, so it is kept a pixel ahead of the drift.
  const double lead = during({.from = 271, .to = 650}) ? -1 : 1;
  rect1->move_to({arena().x + lead, hby});
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.hspeed == line_speed) bone.y = hby;
  }
}

void battle_turn_quib_1_9::sweep_line() {
  tween_through(*this, &Self::hby,
                {{.curve = sine_in_out, .from = 210, .to = 430, .frames = 90},
                 {.curve = sine_in_out, .to = 210, .frames = 90, .delay = 90}});
}

/// It shrinks to a square, falls below the arena, and comes back up as a diamond.
void battle_turn_quib_1_9::drop_strip() {
  rect1->x = 320;
  destroy_all<battle_board_cover>();
  Anim_Destroy(*this, &Self::hby);
  tween_through(*rect1, &Instance::y,
                {{.curve = quad_out, .to = 440, .frames = 30},
                 {.curve = quad_in, .to = 340, .frames = 40, .delay = 30}});
  tween_through(*rect1, &Box::angle,
                {{.curve = quad_out, .to = 225, .frames = 30},
                 {.curve = quad_in, .to = 45, .frames = 50, .delay = 30}});
  resize(*rect1, {20, 20, 20, 20}, {.curve = quad_out, .frames = 20});
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.hspeed == line_speed) Anim_Create(bone, &Instance::x, {.to = 2000, .delay = 30});
  }
}

void battle_turn_quib_1_9::on_turn_ended() {
  destroy_all<battle_bullet_bone>();
  destroy_all<battle_platform>();
  destroy_all<Box>();
  destroy_all<battle_board_cover>();
  Parent::on_turn_ended();
  Battle_SetMenuDialog(std::string(flavour_preparing));
}
