// Turn 1: files of bones close in on the blue soul; then the arena narrows and turns two full
// circles while walls rise from its floor and ceiling.
#include "boss/bullets/makers.h"
#include "boss/lines/early_lines.h"
#include "boss/turns/boss_turn.h"
#include "boss/turns/patterns.h"

// The timeline is a list of frames, and most steps hand nothing to the next: a later helper
// searches the live bones and picks its own by position or length. Moving a frame, a starting
// place or a length can therefore change which bones a later step catches.
class battle_turn_quib_1_1 : public boss_turn {
  INSTANCE_CLASS(battle_turn_quib_1_1, boss_turn);

  enum class BlasterPattern { none, from_the_sides, from_above };

  Ref<bone_circle> r1;
  // Stays none until aim_blasters() draws one of the other two on frame 610.
  BlasterPattern pb = BlasterPattern::none;

  void on_preparation() override;
  void on_turn_ended() override;

 private:
  void run_timeline() override;
  void aim_blasters();
  void close_ring();
};

DEFINE_CLASS(battle_turn_quib_1_1, pb);

namespace {

// Also the mark by which grow_stubs() knows the stubs, so no other bone on the field at that time
// may have this length.
constexpr double stub_length = 12;
constexpr BoneWall turning_wall{.pause = 25, .length = 65, .duration = 10, .follow = true};

/// Each pair leaves a slit to hop through. The stubs stop one by one; the top bones run on.
void send_bone_files() {
  // Each pair starts 120 farther out than the one before. At a speed of 5 that is 24 frames of
  // travel, the same step as in the slide-in delays, so each pair rises at about the same place.
  for (int i = 0; i < 6; ++i) {
    for (const auto [x, hspeed] : {Lane{150.0 - 120 * i, 5}, Lane{490.0 + 120 * i, -5}}) {
      auto& top = Battle_MakeBoneTop({.x = x, .length = 83, .hspeed = hspeed});
      slide_in(top, {.curve = cubic_out, .change = 48, .frames = 40, .delay = 24.0 * i});

      auto& stub = Battle_MakeBoneBottom(
          {.x = x, .length = stub_length, .hspeed = hspeed, .duration = 1000, .point = true});
      slide_in(stub, {.curve = cubic_out, .change = -12, .frames = 30, .delay = 8.0 + 24 * i});
      // The brakes come 22 frames apart, not 24, so the stubs do not all stop on one spot. On the
      // left file, stub 0 has reached 150 + 5 * 43 = 365 when it starts to slow and stub 1 has
      // reached 30 + 5 * 65 = 355, which leaves them standing 10 apart.
      Anim_Create(stub, &Instance::hspeed,
                  {.curve = cubic_in, .to = 0, .frames = 30, .delay = 43.0 + 22 * i});
    }
  }
}

void raise_blue_bones() {
  for (const auto [x, hspeed] : {Lane{150, 4}, Lane{490, -4}}) {
    auto& bone = Battle_MakeBoneBottom(
        {.x = x, .length = 80, .hspeed = hspeed, .type = BulletType::blue, .auto_destroy = true});
    slide_in(bone, {.curve = cubic_out, .change = -50, .frames = 30});
  }
}

void grow_stubs() {
  for (auto& bone : all<battle_bullet_bone>()) {
    // The exact comparison works because the stubs still have the length they were made with. The
    // top bones, at 83, and the blue ones, at 80, are passed over.
    if (bone.length != stub_length) continue;
    Anim_Create(bone, &battle_bullet_bone::length, {.curve = cubic_out, .to = 50, .frames = 30});
  }
}

/// 1 on the left of the middle and on it, -1 on the right.
double toward_middle(const Instance& bone) { return bone.x <= 320 ? 1 : -1; }

/// The closing walls push the bones on the floor before them.
void narrow_arena() {
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.y < 380) continue;
    Anim_Create(bone, &Instance::x,
                {.curve = cubic_in, .change = 100 * toward_middle(bone), .frames = 40});
  }
  // The walls use the same curve, distance and time as the bones above, so a bone keeps its
  // distance from the wall behind it. From a half-width of 160 the arena shrinks to 60, which puts
  // the walls at 260 and 380.
  for (const auto side : {&HalfExtents::left, &HalfExtents::right}) {
    Anim_Create(the<battle_board>(), side, {.curve = cubic_in, .change = -100, .frames = 40});
  }
}

void sink_middle_bones() {
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.x < 290 || bone.x > 350) continue;
    // The length is read now, after grow_stubs() has finished its 30 frames, so a stub of 50 sinks
    // by 60 and goes fully under the floor.
    Anim_Create(bone, &Instance::y, {.curve = sine_in, .change = bone.length + 10, .frames = 25});
  }
}

void drop_press() {
  auto& press =
      Battle_MakeBoneH({.x = 320, .y = 250, .length = 46, .auto_destroy = true, .duration = 64});
  tween_through(press, &Instance::y,
                {{.curve = quad_out, .to = 360, .frames = 30, .delay = 1},
                 {.curve = quad_in, .to = 250, .frames = 30, .delay = 31}});
}

void line_up_beyond_walls() {
  // After narrow_arena() the walls stand at 260 and 380, so these ten begin just outside them and
  // wait there until sweep_floor() sets them moving 40 frames later.
  for (const double x : {256, 246, 236, 226, 216, 384, 394, 404, 414, 424}) {
    Battle_MakeBoneBottom({.x = x, .length = 50, .duration = 100, .point = true});
  }
}

void sweep_floor() {
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.y < 360) continue;
    Anim_Create(bone, &Instance::hspeed,
                {.curve = cubic_out, .from = 0, .to = 3 * toward_middle(bone), .frames = 20});
  }
}

void cross_blue_bones() {
  for (const auto [x, hspeed] : {Lane{255, 3}, Lane{385, -3}}) {
    auto& bone = Battle_MakeBoneBottom({.x = x,
                                        .length = 20,
                                        .hspeed = hspeed,
                                        .type = BulletType::blue,
                                        .duration = 100,
                                        .point = true});
    Anim_Create(bone, &battle_bullet_bone::length, {.curve = cubic_out, .to = 90, .frames = 20});
  }
}

void spin_arena() {
  Battle_SetBoardSize({65, 65, 65, 65, 20});
  // The delay equals the 20 frames of the resize above, so the turning starts once the arena is
  // square. It runs from frame 350 to frame 630, just before close_ring() on 640.
  Anim_Create(the<battle_board>(), &battle_board::angle,
              {.curve = quad_in_out, .from = 0, .to = 720, .frames = 280, .delay = 20});
}

}  // namespace

void battle_turn_quib_1_1::on_preparation() {
  say(line_fond_of_weapon);
  soul().moveable = true;
  Battle_SetBoardSize({65, 65, 160, 160});
  make_soul_red();
}

void battle_turn_quib_1_1::run_timeline() {
  if (at(1)) Battle_SlamDown();
  if (at(10)) send_bone_files();
  if (every(10, {.from = 140, .to = 170})) raise_blue_bones();
  if (at(180)) grow_stubs();
  if (at(200)) narrow_arena();
  if (at(240)) thud();
  if (at(250)) {
    sink_middle_bones();
    drop_press();
    line_up_beyond_walls();
  }
  if (at(290)) sweep_floor();
  if (at(330)) {
    spin_arena();
    cross_blue_bones();
  }
  // Floor walls start on frame 350 and ceiling walls on 390, both with a period of 80, so the two
  // sides take turns 40 frames apart.
  if (every(80, {.from = 350, .to = 590})) Battle_MakeBoneWallBottom(turning_wall);
  if (at(380)) make_soul_red();
  if (every(80, {.from = 390, .to = 550})) Battle_MakeBoneWallTop(turning_wall);
  if (at(610)) aim_blasters();
  if (at(640)) close_ring();
  if (at(700)) Battle_EndTurn();
}

void battle_turn_quib_1_1::aim_blasters() {
  pb = rng().choose({BlasterPattern::from_the_sides, BlasterPattern::from_above});
  if (pb == BlasterPattern::from_the_sides) {
    Battle_MakePB_Normal({.from = {-10, 120, 180},
                          .to = {200, 320, 90},
                          .delay = 20,
                          .scale = {1.5, 2},
                          .beam = 20});
    Battle_MakePB_Normal({.from = {650, 120, 180},
                          .to = {440, 320, 270},
                          .delay = 20,
                          .scale = {1.5, 2},
                          .beam = 20});
  } else {
    Battle_MakePB_Normal(
        {.from = {320, -10, 0}, .to = {320, 180, 0}, .delay = 20, .scale = {1.5, 1.8}, .beam = 20});
  }
}

void battle_turn_quib_1_1::close_ring() {
  r1 = Battle_MakeBoneWallRound({.rotate_speed = 6, .gap = 100, .pause = 0, .warn = false});
  r1->number = 12;
  r1->length = 10;
  // Counted from frame 640, the ring is at full length by 660, holds until 670 and is drawn in by
  // 690, ten frames before the turn ends. The twist below shares the delay and length of the
  // second part, so the ring turns as it shrinks.
  tween_through(*r1, &bone_circle::length,
                {{.curve = quad_out, .to = 240, .frames = 20},
                 {.curve = quad_in, .to = -10, .frames = 20, .delay = 30}});
  Anim_Create(r1, &bone_circle::rot, {.curve = sine_out, .to = 7, .frames = 20, .delay = 30});
}

void battle_turn_quib_1_1::on_turn_ended() {
  Parent::on_turn_ended();
  destroy_all<battle_bullet>();
  Battle_SetMenuDialog(std::string(flavour_sins));
}
