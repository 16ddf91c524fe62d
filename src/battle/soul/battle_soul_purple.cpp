/*
 * Ties the soul to lines that it runs along and hops between. Each step sorts the lines into
 * columns and rows as Lanes, whose references lead to the soul's own fields, so that writing
 * through them moves the soul. find_soul must run first, as running, hopping and the final pinning
 * all depend on the flags and places it sets. moving blocks a further hop until its tween has
 * brought it back to 0.
 */
#include "battle/soul/battle_soul_purple.h"

#include <algorithm>

#include "battle/arena/battle_board.h"
#include "core/tween/tween.h"
#include "platform/graphics/draw_state.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(soul_line, vertical, horizontal);
DEFINE_CLASS(battle_soul_purple, v_moving, x_index, x_on, h_moving, y_index, y_on, moving);

namespace {

constexpr double grip = 5;  ///< How near a line the soul must be to be on it.
constexpr int hop_frames = 5;
constexpr Color line_color{4194368};
constexpr double line_width = 2;
constexpr double line_reach = 1000;

std::vector<double> places_of(const std::vector<Ref<soul_line>>& lines, bool soul_line::*kind,
                              double Instance::*axis) {
  std::vector<double> places;
  for (const auto& line : lines) {
    if (line && (*line).*kind) places.push_back((*line).*axis);
  }
  std::ranges::sort(places);
  return places;
}

}  // namespace

// Lets the same code serve both directions: at is x for columns and y for rows. The places are a
// copy made for one step, while the references stay live. The fields are filled by position in
// vertical_lanes and horizontal_lanes, so their order matters.
struct battle_soul_purple::Lanes {
  std::vector<double> places;  ///< Where the lines lie, in ascending order.
  double& at;                  ///< The soul's position across them.
  double& held_at;
  int& index;
  bool& is_on;
  Side before;  ///< The way to the lower places.
  Side after;
  double low_edge;  ///< The arena's.
  double high_edge;

  void find_soul() const {
    // Off all lines, held_at and index keep their last values. Where two lines are within the
    // grip, the later place wins: with lines at 100 and 104, a soul at 101 is held at 104.
    is_on = false;
    for (int i = 0; i < std::ssize(places); ++i) {
      if (std::abs(at - places[i]) > grip) continue;
      is_on = true;
      held_at = places[i];
      index = i;
    }
  }

  /// The place of the next line on that side, if there is one before the arena's edge.
  std::optional<double> next(Side side) const {
    const int neighbor = index + (side == before ? -1 : 1);
    if (neighbor < 0 || neighbor >= std::ssize(places)) return {};
    const double place = places[neighbor];
    // Lines on or past the arena's edge cannot be reached: with low_edge at 90, a soul on 100 gets
    // no hop to 80.
    if (side == before ? place <= low_edge : place >= high_edge) return {};
    return place;
  }
};

battle_soul_purple::Lanes battle_soul_purple::vertical_lanes() {
  const Rect arena = the<battle_board>().inner_area();
  return {places_of(point, &soul_line::vertical, &Instance::x),
          x,
          x_on,
          x_index,
          v_moving,
          Side::left,
          Side::right,
          arena.left,
          arena.right};
}

battle_soul_purple::Lanes battle_soul_purple::horizontal_lanes() {
  const Rect arena = the<battle_board>().inner_area();
  return {places_of(point, &soul_line::horizontal, &Instance::y),
          y,
          y_on,
          y_index,
          h_moving,
          Side::top,
          Side::bottom,
          arena.top,
          arena.bottom};
}

void battle_soul_purple::on_create() {
  Parent::on_create();
  image_tint = Color::purple;
  Purplesoul_Addpoint({.x = menu_board_center.x, .y = menu_board_center.y, .horizontal = true});
}

void battle_soul_purple::on_step() {
  Parent::on_step();
  const Lanes columns = vertical_lanes();
  const Lanes rows = horizontal_lanes();
  columns.find_soul();
  rows.find_soul();

  for (int steps = moveable ? walking_sub_steps() : 0; steps > 0; --steps) {
    run_along(columns, rows);
    run_along(rows, columns);
    // On a row, left and right already run along it, so they hop between columns only when the
    // soul is off the rows; the same goes for up and down on a column. On a cross neither hop is
    // possible.
    if (moving == 0 && !h_moving) hop_between(columns);
    if (moving == 0 && !v_moving) hop_between(rows);
  }

  if (!h_moving) {
    // Pinning to the held place lets a moving line carry the soul, as long as it shifts by no more
    // than the grip between steps.
    x = x_on;
  } else if (!v_moving) {
    y = y_on;
  }
}

void battle_soul_purple::run_along(const Lanes& lanes, const Lanes& crossing) {
  if (!lanes.is_on) return;
  for (const Side side : {crossing.before, crossing.after}) {
    if (!step_if_pushed(side)) continue;
    lanes.at = lanes.held_at;
    // Keeps the other held place level with the run. If the line then disappears, the soul is
    // pinned where it last ran and not at an older place.
    crossing.held_at = crossing.at;
  }
}

void battle_soul_purple::hop_between(const Lanes& lanes) {
  for (const Side side : {lanes.before, lanes.after}) {
    const std::optional<double> place = lanes.next(side);
    if (!place || !Input_IsPressed(action_towards(side))) continue;
    // Both must change, or the pinning at the end of on_step would pull the soul back. moving is
    // set by hand because the remaining sub-steps of this frame still see the key as pressed.
    lanes.at = lanes.held_at = *place;
    moving = 1;
    Anim_Create(*this, &Self::moving, {.to = 0, .frames = hop_frames});
    return;
  }
}

void battle_soul_purple::on_draw_begin() {
  const draw::Into arena(Battle_GetBoardSurface());
  const auto draw_through = [](Vec2 center, Vec2 reach) {
    draw::line(center - reach, center + reach, line_width, line_color);
  };
  for (const auto& line : point) {
    if (!line) continue;
    if (line->horizontal) draw_through({line->x, line->y - 1}, {line_reach, 0});
    if (line->vertical) draw_through({line->x - 1, line->y}, {0, line_reach});
  }
}

soul_line& Purplesoul_Addpoint(const PurpleLine& line) {
  auto& made = create<soul_line>(line.x, line.y);
  made.vertical = line.vertical;
  made.horizontal = line.horizontal;
  made.hspeed = line.hspeed;
  made.vspeed = line.vspeed;
  // Only purple souls that exist now receive the line; one created later does not inherit it.
  for (auto& soul : all<battle_soul_purple>()) soul.point.emplace_back(made);
  return made;
}
