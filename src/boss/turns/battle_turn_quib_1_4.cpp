// Turn 4: a platform course scrolls in from the left. Its second half is run upside down, and at
// its end the player takes charge of gravity.
#include "assets/fonts.h"
#include "battle/bullets/battle_platform.h"
#include "boss/bullets/makers.h"
#include "boss/lines/early_lines.h"
#include "boss/turns/boss_turn.h"
#include "boss/turns/patterns.h"

class battle_turn_quib_1_4 : public boss_turn {
  INSTANCE_CLASS(battle_turn_quib_1_4, boss_turn);

  void on_preparation() override;
  void on_turn_ended() override;

  void on_create() override { depth = above_everything; }  // For the hint.
  void on_draw() override;

 private:
  void run_timeline() override;
  void send_winding_column() const;
};

DEFINE_CLASS(battle_turn_quib_1_4);

namespace {

constexpr double scroll = 3;

Bone scrolling(double x, double length, BulletType type = BulletType::white) {
  return {.x = x, .length = length, .hspeed = scroll, .type = type, .auto_destroy = true};
}

/// It keeps its foot in place when its length changes.
Bone anchored(Bone bone, int duration = 500) {
  bone.duration = duration;
  bone.point = true;
  return bone;
}

/// It stands on top of the floor stream.
battle_bullet_bone& send_raised_bone(double x, double length, int duration = 500) {
  auto& bone = Battle_MakeBoneBottom(anchored(scrolling(x, length), duration));
  bone.y -= 35;
  return bone;
}

battle_platform& send_platform(PlatformOptions platform) {
  platform.x = 140;
  platform.hspeed = scroll;
  return Battle_MakePlatform(platform);
}

/// Takes a field to `stroke.to` and back again, for that many strokes in all.
void oscillate(Instance& owner, double& field, int strokes, Tween stroke) {
  stroke.from = field;
  for (int i = 0; i < strokes; ++i) {
    Anim_Create(owner, NumberRef(field), stroke);
    std::swap(stroke.from, stroke.to);
    stroke.delay += stroke.frames;
  }
}

void send_seesaw() {
  auto& seesaw = send_platform({.y = 330, .sticky = true, .width = 50, .angle = -20});
  oscillate(seesaw, seesaw.angle, 3, {.curve = quad_in_out, .to = 20, .frames = 50});
  for (int i = 0; i < 3; ++i) {
    auto& bone = Battle_MakeBoneTop(anchored(scrolling(125 + 15 * i, 60)));
    oscillate(bone, bone.length, 5, {.to = 30, .frames = 30, .delay = 5.0 * i});
  }
}

void send_fickle_bones() {
  const auto recolour = [](battle_bullet_bone& bone, BulletType type, double delay) {
    Anim_Create(bone, &battle_bullet::type, {.to = static_cast<int>(type), .delay = delay});
  };
  for (int i = 0; i < 2; ++i) {
    auto& bone = Battle_MakeBoneTop(anchored(scrolling(125 - 12 * i, 100, BulletType::blue)));
    recolour(bone, BulletType::orange, 50);
    recolour(bone, BulletType::blue, 100);
  }
}

void send_lift() {
  auto& lift = send_platform({.y = 330, .width = 20});
  oscillate(lift, lift.y, 3, {.to = 290, .frames = 50});
  for (int i = 0; i < 3; ++i) {
    auto& bone = Battle_MakeBoneTop(anchored(scrolling(125 + 15 * i, 50)));
    oscillate(bone, bone.length, 3, {.to = 10, .frames = 50});
  }
}

/// Too high to jump: the way past it is along the ceiling.
void send_wave() {
  for (int i = 0; i < 6; ++i) {
    auto& bone = send_raised_bone(140 - 12 * i, 70);
    oscillate(bone, bone.length, 3,
              {.curve = sine_in_out, .to = 50, .frames = 50, .delay = 5.0 * i});
  }
  for (int i = 0; i < 3; ++i) Battle_MakeBoneTop(scrolling(140 - 30 * i, 20, blue_or_orange()));
}

void send_hill() {
  double x = 140;
  for (const double length : {15, 25, 35, 35, 35, 35, 35, 25, 15}) {
    send_raised_bone(x, length);
    Battle_MakeBoneTop(scrolling(x, length));
    x -= 12;
  }
}

/// Its tail starts outside the room, and must not be swept away before it has come in.
void send_low_ridge() {
  for (int i = 0; i <= 22; ++i) {
    auto& bone = send_raised_bone(150 - 12 * i, 10);
    bone.auto_destroy = false;
    Anim_Create(bone, &battle_bullet_bone::auto_destroy, {.to = 1, .delay = 50});
  }
}

/// A platform to stand on upside down, at the tip of a bone.
void send_stair(double length, BulletType type, bool sticky) {
  Battle_MakeBoneTop(scrolling(140, length, type));
  send_platform({.y = 255 + length, .sticky = sticky, .width = 30, .angle = 180});
}

void send_gate() {
  for (int i = 0; i < 3; ++i) {
    const double x = 150 - 12 * i;
    send_raised_bone(x, 40, 999);
    Battle_MakeBoneTop(anchored(scrolling(x, 40), 999)).y -= 20;
  }
}

void switch_gravity() {
  audio().play(snd_ding);
  auto& soul = the<battle_soul_blue>();
  soul.move = 0;
  soul.dir = soul.dir == Gravity::down ? Gravity::up : Gravity::down;
}

/// One time in ten, the two differ in colour.
void send_closing_pair() {
  using enum BulletType;
  const int roll = rng().integer(0, 99);
  const BulletType front = roll < 5 || (roll >= 10 && roll < 55) ? blue : orange;
  const BulletType back = roll >= 5 && roll < 55 ? blue : orange;
  for (const auto& [x, type] : {std::pair{150.0, front}, std::pair{138.0, back}}) {
    Battle_MakeBoneV(
        {.x = x, .y = 312, .length = 132, .hspeed = scroll, .type = type, .auto_destroy = true});
  }
}

}  // namespace

void battle_turn_quib_1_4::on_preparation() {
  say(line_your_doing);
  prepare_course();
}

void battle_turn_quib_1_4::run_timeline() {
  if (every(6, {.from = 1, .to = 475})) Battle_MakeBoneBottom(scrolling(140, 25));
  if (at(40)) send_seesaw();
  if (at(70)) send_fickle_bones();
  if (at(120) || at(170)) audio().play(snd_ding);  // As the fickle bones change colour.
  if (at(120)) send_lift();
  if (at(170)) send_wave();
  if (at(200)) {
    BlueSoulControl(Gravity::up);
    turn_view(0, 180, 30);
  }
  if (at(220)) send_hill();
  if (at(300)) {
    send_stair(10, BulletType::blue, true);
    send_low_ridge();
  }
  if (at(340)) send_stair(30, BulletType::orange, true);
  if (at(380)) send_stair(50, BulletType::white, false);
  if (at(420)) send_gate();
  if (at(470)) turn_view(180, 0, 30);
  if (every(6, {.from = 500, .to = 776})) send_winding_column();
  if (during({.from = 500}) && input().key(Key::z).pressed) switch_gravity();
  if (at(790)) send_closing_pair();
  if (at(900)) Battle_EndTurn();
}

void battle_turn_quib_1_4::send_winding_column() const {
  const double gap_y = 310 - 37 * std::sin(time / 15.0);
  Battle_MakeBoneTwoV({.x = 150, .y = gap_y, .speed = 4, .gap = 40, .auto_destroy = true});
}

void battle_turn_quib_1_4::on_draw() {
  if (!during({.from = 470, .to = 550})) return;
  draw::text(font_menu, gravity_switch_hint, soul().position() + Vec2{-43, 20},
             {.colors = all_corners(Color::grey)});
}

void battle_turn_quib_1_4::on_turn_ended() {
  destroy_all<battle_bullet_bone>();
  destroy_all<battle_platform>();
  Parent::on_turn_ended();
  Battle_SetMenuDialog(std::string(flavour_dust));
}
