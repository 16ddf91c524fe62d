// The arena: the framed box in which the soul dodges. Its shape is the union of its own rectangle
// and any extra pieces (battle_board_extra*.h), less the holes of covers (battle_board_cover*.h).
#pragma once

#include <optional>
#include <vector>

#include "battle/arena/arena_piece.h"
#include "battle/arena/half_extents.h"
#include "platform/scene/ref.h"

class arena_cover;
class battle_board_extra;

/// Where the arena stands, and how large it is, while it holds the menus.
inline constexpr Vec2 menu_board_center{320, 320};
inline constexpr HalfExtents menu_board_extents{.up = 65, .down = 65, .left = 283, .right = 283};

/// `up`, `down`, `left` and `right` run from x, y to the inner edges of the main rectangle.
class battle_board : public Instance, public HalfExtents {
  INSTANCE_CLASS(battle_board, Instance);

  battle_board() : HalfExtents(menu_board_extents) {}

  double angle = 0;
  double rot = 0;  ///< Added to `angle` every step.
  Color color_bg = Color::black;
  Color color_frame = Color::white;
  Ref<battle_board_extra> mainboard;

  /// Every piece, in order of registration. A new one counts from the next frame.
  std::vector<Ref<arena_piece>> borders_list;
  std::vector<Ref<arena_piece>> borders;  ///< The pieces of this frame.
  std::vector<Ref<arena_cover>> cover_borders_list;

  Surface _surface;  ///< See `Battle_GetBoardSurface`.

  // The operands of `rotate_point`.
  double _point_x = 0;
  double _point_y = 0;
  double _angle = 0;

  /// The inside of the main rectangle, before turning.
  Rect inner_area() const { return {x - left, y - up, x + right, y + down}; }
  /// Whether any piece holds the point.
  bool contains(Vec2 point) const;
  /// The nearest point on the outline of any piece; without pieces, the point itself.
  Vec2 limit(Vec2 point) const;
  /// Turns the point about the centre by `_angle`, unless the arena stands upright.
  void rotate_point();

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_pre_draw() override;
  void on_draw() override;

 private:
  void shape_main_piece();
  bool has_holes() const;
  void cut_holes() const;
  void draw_pieces() const;

  Surface _surface1;  ///< Opaque inside the holes, in room coordinates.
  Surface _surface3;  ///< What the holes show: the screen as it was before the arena was drawn.
};

/// A side that is left out stops where it is.
struct BoardSize {
  std::optional<double> up = {};
  std::optional<double> down = {};
  std::optional<double> left = {};
  std::optional<double> right = {};
  double frames = 25;  ///< 0 for at once.
};

/// Replaces any resizing in progress: `Battle_SetBoardSize({65, 65, 160, 160})`.
bool Battle_SetBoardSize(const BoardSize& size);
/// Whether a tween is moving or resizing the arena. Turning does not count.
bool Battle_IsBoardTransforming();

/// What is drawn into this surface, in room coordinates and before `arena_depth`, shows only inside
/// the arena.
SurfaceId Battle_GetBoardSurface();
/// Draws an instance's sprite into that surface.
void draw_in_arena(const Instance& instance);
