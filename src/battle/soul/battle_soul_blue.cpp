/*
 * Moves the soul along gravity by one signed speed, move, which is positive in a fall and negative
 * in a rise. A step feels for the arena's edge, walks, looks for ground, lands or jumps, adjusts
 * the speed and then moves in sub-steps. The ground flags are found once, after walking, and
 * gather_falling_speed and on_end_step rely on them later in the frame. Floor, ceiling and picture
 * angle all follow from dir through stance.
 */
#include "battle/soul/battle_soul_blue.h"

#include <algorithm>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/arena/block.h"
#include "battle/bullets/battle_platform.h"
#include "battle/soul/battle_thrower.h"
#include "core/screen/camera.h"
#include "platform/audio/audio.h"
#include "platform/scene/collision.h"

DEFINE_CLASS(battle_soul_blue, dir, move, impact, impact_shake, moving, _speed_jump, _gravity_jump,
             _gravity_fall, _gravity_fall_max, aa, aaa, blockk, plat, bbb, isInside1, isInside2,
             isInside3, isInside4);

namespace {

constexpr double released_jump_speed = 1;
constexpr double speed_inside_platform = 0.5;

// A fall gains a little in every frame and a lot in every fourth.
constexpr double fall_gain = 0.02;
constexpr double fall_surge = 0.68;
constexpr int frames_between_surges = 4;
constexpr double full_fall_speed = 10;

/// What goes with each way of falling.
struct Stance {
  Side floor;
  Side ceiling;
  double image_angle;
};

constexpr Stance stance(Gravity dir) {
  switch (dir) {
    case Gravity::up: return {Side::top, Side::bottom, 180};
    case Gravity::left: return {Side::left, Side::right, -90};
    case Gravity::right: return {Side::right, Side::left, 90};
    default: return {Side::bottom, Side::top, 0};
  }
}

}  // namespace

void battle_soul_blue::on_create() {
  Parent::on_create();
  image = spr_battle_soul_blue;
}

void battle_soul_blue::on_step() {
  Parent::on_step();
  image_angle = stance(dir).image_angle;
  feel_for_arena();
  if (is_steerable()) {
    // Walking comes before the ground test, so a soul that walks off a ledge begins its fall in
    // the same frame.
    walk();
    blockk = is_wall_at(soles(sub_step));
    plat = at_point<battle_platform>(probe(soles(sub_step)));
    if ((blockk || plat || bbb) && move >= 0) land();
    if (move < 0) {
      rise();
    } else if (move < _gravity_fall_max) {
      move += _gravity_fall;
    }
    gather_falling_speed();
    move_along_gravity();
  } else {
    move = 0;
  }
  if (touching<battle_platform>(*this)) move = std::min(move, speed_inside_platform);
}

void battle_soul_blue::on_end_step() {
  Parent::on_end_step();
  // Gravity goes on pulling at the arena's edge. With the default fields, three frames in four
  // leave move at 0.02, too little for a sub-step, and bbb stays set. In the fourth, move is 0.70,
  // which clears bbb and pushes the soul out until the parent's end step puts it back. Both cases
  // must count as standing still.
  const bool is_held_still = position() == previous_position && (bbb || std::abs(move) >= sub_step);
  const bool is_unsupported = !blockk && !plat;
  moving = !is_held_still && (move != 0 || is_unsupported || is_walking());
}

void battle_soul_blue::feel_for_arena() {
  isInside1 = isInside2 = isInside3 = isInside4 = false;
  if (!is_soul_in_arena()) return;
  const auto goes_on = [&](Side side) {
    return the<battle_board>().contains(probe(edge(side, 1)));
  };
  isInside1 = goes_on(Side::left);
  isInside2 = goes_on(Side::right);
  isInside3 = goes_on(Side::top);
  isInside4 = goes_on(Side::bottom);
  // An edge less than a pixel away already counts as floor. With move at 0, on_step goes on to
  // land, so a thrown soul crashes here as it does on a wall.
  if (!goes_on(stance(dir).floor)) {
    bbb = true;
    move = 0;
  }
  if (dir == Gravity::right && !isInside2 && !isInside3 && !isInside4) nudge({-1, 0});
}

void battle_soul_blue::walk() {
  for (int steps = walking_sub_steps(); steps > 0; --steps) {
    for (const Side side : flanks()) step_if_pushed(side);
  }
}

void battle_soul_blue::land() {
  aaa = false;
  if (is_ground_at(soles())) move = 0;
  nudge_while([&] { return is_ground_at(soles()); }, outward(stance(dir).ceiling) * sub_step);
  if (!bbb && !is_ground_at(soles(sub_step))) return;

  move = 0;
  if (impact) crash();
  ride_platform();
  // The key need only be held, so the soul jumps again at each landing until it is released.
  if (is_jump_held()) move = -_speed_jump;
}

void battle_soul_blue::crash() {
  impact = false;
  audio().play(snd_impact);
  the<battle_thrower>().hurt_on_impact();
  if (impact_shake) Camera_Shake(CameraShake::rumble(8));
}

void battle_soul_blue::ride_platform() {
  if (const auto* platform = at_point<battle_platform>(probe(soles(sub_step)))) {
    // Carries the soul without a wall test; if that takes it into a wall, leave_walls frees it in
    // the next frame.
    nudge({platform->sticky ? platform->hspeed : 0.0, platform->vspeed});
  }
}

void battle_soul_blue::rise() {
  move += _gravity_jump;
  if (!is_jump_held() && !aaa) {
    // Letting go early slows the rise instead of ending it: -4 first becomes -3.852 and is then
    // cut to -1.
    move = std::max(move, -released_jump_speed);
    aaa = true;
  }
  const bool bumps_head = is_wall_at(-soles(sub_step));
  if (move > 0 || bumps_head) move = 0;
}

void battle_soul_blue::gather_falling_speed() {
  if (move < 0 || move >= full_fall_speed || blockk || plat) {
    aa = 0;
    return;
  }
  // The limit is tested before the gain, so speed can pass it: in a fourth frame 9.94 gains 0.02
  // and 0.68 and ends at 10.64.
  move += fall_gain;
  if (++aa % frames_between_surges == 0) move += fall_surge;
}

void battle_soul_blue::move_along_gravity() {
  if (move == 0) return;
  const bool is_falling = move > 0;
  const Side leading = is_falling ? stance(dir).floor : stance(dir).ceiling;
  const Vec2 step = outward(leading) * sub_step;
  for (int steps = sub_steps_in(std::abs(move)); steps > 0; --steps) {
    if (!isInside4 && is_wall_at(edge(leading))) break;
    bbb = false;
    // Platforms stop only a fall; a rising soul passes through them.
    if (is_falling && at_point<battle_platform>(probe(edge(leading)))) break;
    nudge(step);
  }
  if (touching<block>(*this, -step)) move = 0;
}

std::array<Side, 2> battle_soul_blue::flanks() const {
  if (dir == Gravity::left || dir == Gravity::right) return {Side::top, Side::bottom};
  return {Side::left, Side::right};
}

bool battle_soul_blue::is_jump_held() const { return is_pushed(stance(dir).ceiling); }

Vec2 battle_soul_blue::soles(double beyond) const {
  // The sprite turns with gravity, so its height is what counts on every side.
  return outward(stance(dir).floor) * edge(Side::bottom, beyond).y;
}

bool battle_soul_blue::is_ground_at(Vec2 offset) const {
  return is_wall_at(offset) || at_point<battle_platform>(probe(offset));
}

bool battle_soul_blue::is_walking() const {
  const auto [one, other] = flanks();
  return is_pushed(one) != is_pushed(other) && !is_wall_at(edge(is_pushed(one) ? one : other));
}

void BlueSoulControl(Gravity dir, double speed) {
  Battle_SetSoul(class_of<battle_soul_blue>);
  battle_soul_blue& soul = the<battle_soul_blue>();
  // The swap has to come first, as these values belong to the fresh soul. At the default speed of
  // 10 the falling curve adds nothing, since that is already full_fall_speed.
  soul.impact = true;
  soul.dir = dir;
  soul.move = speed;
}
