/*
 * Sends the arena to the place and size that the turn info asks for, or back to those for the
 * menu. Each of the two functions reads sixteen keys in a row from its first key, with fallbacks
 * at hand, and starts a tween for each of the board's six measures.
 */
#include "battle/controller/board_shaping.h"

#include <algorithm>

#include "battle/arena/battle_board.h"
#include "battle/controller/turn_info.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"

namespace {

/// Reads a run of consecutive keys, one after another.
class TurnInfoReader {
 public:
  explicit TurnInfoReader(TurnInfo first_key) : key_(static_cast<int>(first_key)) {}

  // Each call moves on by one key, so the order of the calls must match the order of the keys in
  // TurnInfo.
  double next(double fallback) { return Battle_GetTurnInfo(TurnInfo{key_++}, fallback); }

 private:
  int key_;
};

struct BoardMotion {
  Curve curve;
  bool paced_by_speed = true;
  double speed = 0;
  double duration = 0;

  /// A speed of 0 would never arrive, so it jumps.
  double frames_for(double change) const {
    if (!paced_by_speed) return std::max(duration, 0.0);
    // Each measure is timed by its own change: 95 at speed 10 is 9.5, rounded to 10 frames, and
    // -40 takes 4.
    return speed == 0 ? 0 : std::round(std::abs(change / speed));
  }
};

BoardMotion read_motion(TurnInfoReader& info) {
  // Braces are evaluated from left to right, so the keys are read in this order; the arguments of
  // a function call would leave it open.
  return {.curve = {number_as<anim_tween>(info.next(static_cast<int>(anim_tween::linear))),
                    number_as<anim_ease>(info.next(static_cast<int>(anim_ease::out)))},
          .paced_by_speed = info.next(0) == 0,
          .speed = info.next(10),
          .duration = info.next(30)};
}

/// The keys of a turn's shape and those of the way back are laid out alike.
void shape_board(TurnInfo first_key) {
  TurnInfoReader info(first_key);
  const Vec2 center{info.next(menu_board_center.x), info.next(menu_board_center.y)};
  const double up = info.next(menu_board_extents.up);
  const double down = info.next(menu_board_extents.down);
  const double left = info.next(menu_board_extents.left);
  const double right = info.next(menu_board_extents.right);
  const BoardMotion moving = read_motion(info);
  const BoardMotion sizing = read_motion(info);

  battle_board& board = the<battle_board>();
  const auto tween = [&board](double& field, double target, const BoardMotion& motion) {
    Anim_Create(board, NumberRef(field),
                {.curve = motion.curve, .to = target, .frames = motion.frames_for(target - field)});
  };
  tween(board.x, center.x, moving);
  tween(board.y, center.y, moving);
  tween(board.up, up, sizing);
  tween(board.down, down, sizing);
  tween(board.left, left, sizing);
  tween(board.right, right, sizing);
}

}  // namespace

void shape_board_for_turn() { shape_board(TurnInfo::board_x); }
void shape_board_for_menu() { shape_board(TurnInfo::return_x); }
