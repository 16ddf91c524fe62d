// Turn 7: the soul rides one platform over a floor of bone tips, while figures of loose bones fade
// in and drift past. At last a pillar shoots up and knocks the platform away.
#include <numbers>

#include "battle/bullets/battle_platform.h"
#include "boss/bullets/makers.h"
#include "boss/lines/late_lines.h"
#include "boss/menu/battle_buttonslot_randomer.h"
#include "boss/turns/boss_turn.h"
#include "boss/turns/patterns.h"

class battle_turn_quib_1_7 : public boss_turn {
  INSTANCE_CLASS(battle_turn_quib_1_7, boss_turn);

  void on_preparation() override;
  void on_turn_ended() override;

 private:
  void run_timeline() override;
  static void board_platform();
  static void raise_pillar();
  static void knock_platform_away();
};

DEFINE_CLASS(battle_turn_quib_1_7);

namespace {

/// The `special` of the bones that the turn moves itself.
enum Figure { hexagon = 1, wave = 2 };

constexpr Vec2 hexagon_centre{330, 300};
constexpr double hexagon_radius = 50;

/// Fades in, stays, fades out, and is taken away 10 frames after it was last seen.
battle_bullet_bone& make_loose_bone(const Bone& shape, double stay) {
  auto& bone = Battle_MakeBone(shape);
  fade_in(bone, 20);
  Anim_Create(bone, &Instance::image_alpha,
              {.curve = sine_in, .from = 1, .to = 0, .frames = 10, .delay = stay});
  Anim_Create(bone, &Instance::x, {.to = 2000, .delay = stay + 20});
  Anim_Create(bone, &battle_bullet_bone::auto_destroy, {.to = 1, .delay = stay + 20});
  return bone;
}

void lay_floor() {
  for (int i = -20; i <= 20; ++i) {
    Battle_MakeBoneBottom({.x = 320.0 + 10 * i, .length = 30, .auto_destroy = true}).y += 20;
  }
}

void send_falling_column(double x, double stay) {
  for (int i = 0; i < 15; ++i) {
    make_loose_bone({.x = x, .y = 380.0 - 50 * i, .length = 23, .vspeed = 1.8, .angle = 90}, stay);
  }
}

void send_rising_column() {
  for (int i = 0; i < 11; ++i) {
    make_loose_bone({.x = 380, .y = 260.0 + 60 * i, .length = 25, .vspeed = -1.5, .angle = 90},
                    180);
  }
}

/// Sixteen bones that slide along the line they lie on.
struct SlantedLine {
  Vec2 through;
  double direction;
  double spacing;
  int first;  ///< In spacings from `through`.
  double speed;
};

void send_slanted_line(const SlantedLine& line) {
  for (int i = line.first; i < line.first + 16; ++i) {
    const auto [x, y] = line.through + unit_vector(line.direction) * (line.spacing * i);
    auto& bone = make_loose_bone({.x = x, .y = y, .length = 20, .angle = line.direction}, 230);
    bone.direction = line.direction;
    bone.speed = line.speed;
  }
}

void send_slanted_lines() {
  send_slanted_line(
      {.through = {260, 260}, .direction = 85, .spacing = 50, .first = -5, .speed = -2});
  send_slanted_line(
      {.through = {310, 260}, .direction = 100, .spacing = 60, .first = -10, .speed = 2});
  send_slanted_line(
      {.through = {280, 260}, .direction = 155, .spacing = 70, .first = -5, .speed = -2.6});
}

void form_hexagon() {
  for (int i = 0; i <= 6; ++i) {
    const auto [x, y] = hexagon_centre + unit_vector(60 * i) * hexagon_radius;
    make_loose_bone({.x = x, .y = y, .length = 20, .angle = 60.0 * i - 90}, 230).special = hexagon;
  }
}

/// Each bone jumps to the far side and 2 degrees on, which looks like a slow turn of the whole.
void turn_hexagon() {
  for (auto& bone : all<battle_bullet_bone>()) {
    // A bone that has been taken away must not be fetched back, to hurt unseen.
    if (bone.special != hexagon || bone.auto_destroy) continue;
    bone.move_to(hexagon_centre + unit_vector(bone.angle + 92) * hexagon_radius);
    bone.angle = direction_to(bone.position(), hexagon_centre) - 90;
  }
}

void form_wave() {
  for (int i = -12; i <= 12; ++i) {
    make_loose_bone({.x = 230.0 + 25 * i, .y = 300, .length = 20, .angle = 90}, 210).special = wave;
  }
}

void roll_wave() {
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.special != wave) continue;
    bone.x += 0.8;
    const double phase = 2.4 * bone.x - 40;
    bone.y = 300 + 60 * sin_degrees(phase);
    bone.angle = -std::atan(2.4 * cos_degrees(phase)) * 180 / std::numbers::pi;
  }
}

}  // namespace

void battle_turn_quib_1_7::on_preparation() {
  say(line_end_of_time, {420, 120});
  soul().moveable = true;
  quib()._follow_board = true;
  Battle_SetBoardSize({100, 65, 125, 125, 10});
  make_soul_blue();
}

void battle_turn_quib_1_7::run_timeline() {
  if (at(1) || at(180) || at(410) || at(640)) audio().play(snd_noise);
  if (at(1)) {
    board_platform();
    lay_floor();
    send_falling_column(315, 180);
    send_rising_column();
  }
  if (at(180)) send_slanted_lines();
  if (at(410)) {
    form_hexagon();
    send_falling_column(330, 230);
  }
  if (during({.from = 410})) turn_hexagon();
  if (at(640)) form_wave();
  if (during({.from = 640})) roll_wave();
  if (at(865)) create<battle_buttonslot_randomer>();
  if (at(890)) raise_pillar();
  if (at(915)) knock_platform_away();
  if (at(945)) Battle_EndTurn();
}

void battle_turn_quib_1_7::board_platform() {
  Battle_MakePlatform(
      {.x = 215, .y = 320, .sticky = true, .width = 40, .hspeed = 1, .bounce = true});
  soul().move_to({215, 310});
}

/// The floor bones in the warned strip duck, then shoot up.
void battle_turn_quib_1_7::raise_pillar() {
  const Rect strip{244, arena().inner_area().bottom + 1, 275, arena().inner_area().top - 1};
  warn_of(strip);
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.x < strip.left || bone.x > strip.right) continue;
    const double ducked = bone.length - 20;
    tween_through(bone, &battle_bullet_bone::length,
                  {{.curve = quad_out, .to = ducked, .frames = 25},
                   {.curve = quad_out, .to = ducked + 310, .frames = 10, .delay = 25}});
  }
}

void battle_turn_quib_1_7::knock_platform_away() {
  thud();
  quib().perform(quib_action::slam_up);
  for (auto& platform : all<battle_platform>()) {
    platform.gravity = 0.1;
    platform.speed = 2.4;
    platform.direction = 30;
    Anim_Create(platform, &battle_platform::angle, {.curve = quad_out, .to = -100, .frames = 40});
  }
}

void battle_turn_quib_1_7::on_turn_ended() {
  destroy_all<battle_bullet_bone>();
  destroy_all<battle_platform>();
  Parent::on_turn_ended();
  Battle_SetMenuDialog(std::string(flavour_no_rest));
}
