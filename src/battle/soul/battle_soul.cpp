/*
 * Moves a soul out of walls, holds it inside the arena, counts down its invincibility and swaps
 * one soul class for another. Walls and the countdown are dealt with in the step, while the
 * arena's edge waits for the end step, after the movement that derived classes add to their own
 * steps. Walking goes in tenths of a pixel, with a wall test before each. A hurt refills _inv,
 * which then keeps bullets from getting their collision event until it has run out.
 */
#include "battle/soul/battle_soul.h"

#include <algorithm>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/arena/block.h"
#include "battle/bullets/battle_bullet.h"
#include "battle/controller/menus.h"
#include "battle/controller/states.h"
#include "battle/soul/soul_overlays.h"
#include "core/family.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "platform/audio/audio.h"
#include "platform/scene/collision.h"

DEFINE_CLASS(battle_soul, moveable, follow_board, _inv);

namespace {

constexpr double wall_push = 0.01;
constexpr double blink_speed = 0.5;
/// The blinking stops this many frames before the invincibility does, as a warning.
constexpr double steady_frames = 8;
constexpr int max_sub_steps = 10'000;

/// Tenths of a pixel do not add up exactly in binary. Unrounded, a soul that has just stepped off a
/// ledge's surface might miss it when it feels for it again.
Vec2 without_drift(Vec2 point) {
  // The grid is a millionth of a pixel: 0.30000000000000004 becomes 0.3, while the smallest nudge,
  // 0.01, comes through whole.
  constexpr double grid = 1e6;
  return Vec2{std::round(point.x * grid), std::round(point.y * grid)} / grid;
}

bool is_soul_shown() {
  if (Battle_GetState() == BattleState::menu) return !is_fight_sequence(Battle_GetMenu());
  return is_soul_in_arena();
}

}  // namespace

void battle_soul::on_create() {
  depth = soul_depth;
  image = spr_battle_soul;
  image_speed = 0;
}

void battle_soul::on_step() {
  if (is_soul_in_arena()) {
    const battle_board& board = the<battle_board>();
    if (follow_board) move_by(board.position() - board.previous_position);
    leave_walls();
  }
  count_down_invincibility();
}

void battle_soul::on_end_step() {
  if (Player_GetHp() <= 0) Player_LoseBattle(position());
  if (is_soul_in_arena()) stay_in_arena();
}

void battle_soul::on_draw() {
  if (is_soul_shown()) draw_self();
  draw_info_overlay();
  run_debug_overlay(*this);
}

void battle_soul::on_bullet_collision(battle_bullet& bullet) {
  if (_inv <= 0) Battle_CallBulletEventSoulCollision(*this, bullet);
}

void battle_soul::on_hurt() {
  _inv = Player_GetInvTotal();
  audio().play(snd_hurt);
  Camera_Shake({.x = 2, .y = 2, .speed_x = 4, .speed_y = 4});
}

void battle_soul::leave_walls() {
  for (const Side side : {Side::right, Side::left, Side::bottom, Side::top}) {
    nudge_while([&] { return is_wall_at(edge(side)); }, outward(side) * -wall_push);
  }
}

void battle_soul::count_down_invincibility() {
  if (_inv > 0) --_inv;
  const bool is_blinking = _inv > steady_frames;
  image_speed = is_blinking ? blink_speed : 0;
  // With the speed at 0 the picture would freeze on whichever frame was up, so it goes back to the
  // first.
  if (!is_blinking) image_frame = 0;
}

void battle_soul::stay_in_arena() {
  const battle_board& board = the<battle_board>();
  constexpr std::array sides{Side::left, Side::right, Side::top, Side::bottom};
  std::array<bool, sides.size()> is_out{};
  // All four sides are judged before the soul moves, so one correction cannot alter the verdict on
  // another. The loop then shifts the centre by as much as limit shifts the edge: with a
  // half-width of 8 and x at 95, an edge point of 103 brought back to 100 puts the centre at 92.
  std::ranges::transform(sides, is_out.begin(),
                         [&](Side side) { return !board.contains(probe(edge(side))); });
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const Vec2 reach = edge(sides[i]);
    if (is_out[i]) move_to(without_drift(board.limit(probe(reach)) - reach));
  }
}

int battle_soul::sub_steps_in(double pixels) {
  // Ten steps a pixel matches sub_step, so the two must change together: 1.44 pixels give 14
  // steps. Negative distances give none.
  return std::clamp(round_to_int(pixels * 10), 0, max_sub_steps);
}

int battle_soul::walking_sub_steps() {
  return sub_steps_in(Player_GetSpdTotal() / (Input_IsHeld(InputAction::cancel) ? 2 : 1));
}

Vec2 battle_soul::probe(Vec2 offset) const { return without_drift(position() + offset); }

Vec2 battle_soul::edge(Side side, double beyond) const {
  const bool is_flank = side == Side::left || side == Side::right;
  return outward(side) * (std::abs(is_flank ? image_width() : image_height()) / 2 + beyond);
}

bool battle_soul::is_wall_at(Vec2 offset) const { return at_point<block>(probe(offset)); }

bool battle_soul::is_steerable() const {
  return moveable && Battle_GetState() == BattleState::turn;
}

bool battle_soul::step_if_pushed(Side side) {
  // Tests the edge where it is now, not where the step leads, so a step can end up to a tenth of a
  // pixel inside a wall; leave_walls backs it out in the next frame.
  if (!is_pushed(side) || is_wall_at(edge(side))) return false;
  nudge(outward(side) * sub_step);
  return true;
}

void battle_soul::walk_freely() {
  if (!is_steerable()) return;
  for (int steps = walking_sub_steps(); steps > 0; --steps) {
    for (const Side side : {Side::top, Side::bottom, Side::left, Side::right}) step_if_pushed(side);
  }
}

bool is_soul_in_arena() {
  const BattleState state = Battle_GetState();
  return state == BattleState::preparation || state == BattleState::turn;
}

bool Battle_SetSoul(ClassRef mode) {
  if (!Battle_IsSoulValid(mode)) return false;
  const battle_soul* old = first<battle_soul>();
  // The position must be read before destroy_all takes the old soul away. Without an old soul the
  // new one starts at 0, 0.
  const Vec2 at = old ? old->position() : Vec2{};
  destroy_all<battle_soul>();
  create(*mode, at.x, at.y, soul_depth);
  return true;
}

bool Battle_IsSoulValid(ClassRef type) { return is_in_family<battle_soul>(type); }

bool Battle_IsSoulValid(const Instance& instance) {
  return instance.exists() && instance.is<battle_soul>();
}

bool Battle_CallSoulEventBulletCollision(Instance& caller) {
  if (!Battle_IsBulletValid(caller)) return false;
  for (auto& soul : all<battle_soul>()) soul.on_bullet_collision(*caller.as<battle_bullet>());
  return true;
}

bool Battle_CallSoulEventHurt() {
  for (auto& soul : all<battle_soul>()) soul.on_hurt();
  return true;
}
