/*
 * Registers the arena's and the soul's functions under the names that markup calls them by. Some
 * go into the table as they are; those that take a struct are wrapped in a lambda that builds it
 * from plain arguments and fills in the optional ones. The sides of the board have a parameter
 * type of their own, so that a call can change some and leave the others.
 */
#include "battle/arena/battle_board.h"
#include "battle/arena/battle_board_cover.h"
#include "battle/arena/battle_board_extra.h"
#include "battle/arena/battle_board_extra_circle.h"
#include "battle/arena/battle_board_extra_rect.h"
#include "battle/arena/battle_board_extra_roundrect.h"
#include "battle/bullets/battle_platform.h"
#include "battle/scripts/script_rows.h"
#include "battle/soul/battle_soul.h"
#include "battle/soul/battle_soul_purple.h"
#include "battle/soul/battle_thrower.h"

namespace {

/// A side of the arena, which anything but a number leaves where it is.
struct ArenaSide {
  std::optional<double> length;
};

}  // namespace

template <>
struct ScriptParameter<ArenaSide> {
  static std::optional<ArenaSide> take(const Arguments& arguments, std::size_t index) {
    // The outer optional is always filled, so a missing or unreadable number still counts as a
    // valid argument; the inner one carries the gap on to the board.
    return ArenaSide{arguments.number(index)};
  }
};

namespace {

void resize_board(ArenaSide up, ArenaSide down, ArenaSide left, ArenaSide right,
                  std::optional<double> frames) {
  // Arguments of 65, a word, 100 and 100 set up, left and right and leave down empty.
  BoardSize size{up.length, down.length, left.length, right.length};
  // Without a frames argument the default of BoardSize stays.
  size.frames = frames.value_or(size.frames);
  Battle_SetBoardSize(size);
}

void add_board_scripts(ScriptTable& scripts) {
  scripts.add("Battle_SetBoardSize", resize_board);
  scripts.add("Battle_CreateBoardExtra", [](double x, double y, std::optional<double> rot) {
    Battle_CreateBoardExtra({.x = x, .y = y, .rot = rot.value_or(0)});
  });
  scripts.add("Battle_CreateBoardExtraCircle", [](double x, double y, double radius) {
    Battle_CreateBoardExtraCircle({.x = x, .y = y, .radius = radius});
  });
  scripts.add("Battle_CreateBoardExtraRect",
              [](double x, double y, double up, double down, double left, double right,
                 double angle, std::optional<double> rot) {
                // The values are matched by position alone, so a reordered struct member would
                // change their meaning without an error.
                Battle_CreateBoardExtraRect({x, y, up, down, left, right, angle, rot.value_or(0)});
              });
  scripts.add("Battle_CreateBoardExtraRoundrect",
              [](double x, double y, double size, double precision) {
                Battle_CreateBoardExtraRoundrect({x, y, size, precision});
              });
  // Left and right come before up and down here, unlike the extra rectangle, which takes up and
  // down first.
  scripts.add("Battle_CreateBoardCover",
              [](double x, double y, double left, double right, double up, double down,
                 double angle, std::optional<double> rotate) {
                Battle_CreateBoardCover({x, y, left, right, up, down, angle, rotate.value_or(0)});
              });
}

void add_soul_scripts(ScriptTable& scripts) {
  scripts.add("Battle_SetSoul", Battle_SetSoul);
  scripts.add("Battle_CallSoulEventHurt", Battle_CallSoulEventHurt);
  scripts.add("Battle_SlamDown", Battle_SlamDown);
  scripts.add("Battle_SlamUp", Battle_SlamUp);
  scripts.add("Battle_SlamLeft", Battle_SlamLeft);
  scripts.add("Battle_SlamRight", Battle_SlamRight);
  scripts.add(
      "Purplesoul_Addpoint", [](double x, double y, bool vertical, bool horizontal,
                                std::optional<double> hspeed, std::optional<double> vspeed) {
        Purplesoul_Addpoint({x, y, vertical, horizontal, hspeed.value_or(0), vspeed.value_or(0)});
      });
  // Both speeds must be given here, while Purplesoul_Addpoint lets them default to 0.
  scripts.add("Battle_MakePlatform",
              [](double x, double y, bool sticky, double width, double angle, double hspeed,
                 double vspeed, std::optional<bool> bounce, std::optional<bool> auto_destroy) {
                Battle_MakePlatform({x, y, sticky, width, angle, hspeed, vspeed,
                                     bounce.value_or(false), auto_destroy.value_or(false)});
              });
}

}  // namespace

void add_arena_scripts(ScriptTable& scripts) {
  add_board_scripts(scripts);
  add_soul_scripts(scripts);
}
