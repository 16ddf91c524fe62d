#pragma once

#include <vector>

#include "battle/arena/arena_piece.h"
#include "battle/arena/half_extents.h"
#include "battle/arena/polygon.h"

/// A polygon piece. Its frame lies outside it when the vertices run clockwise on the screen.
class battle_board_extra : public arena_piece {
  INSTANCE_CLASS(battle_board_extra, arena_piece);

  std::vector<Vec2> listVertex;  ///< From x, y, before turning.
  std::vector<Triangle> listDivideIndex;
  double rot = 0;
  double rotSpeed = 0;  ///< Added to `rot` every step.
  Color color_frame = Color::white;

  /// Cuts `listVertex` into triangles afresh.
  void updateDivide() { listDivideIndex = triangulate(listVertex); }
  /// Makes it a rectangle. The triangles of any earlier rectangle still hold.
  void set_corners(const HalfExtents& extents);

  /// Tests an offset from x, y against any outline, turned as this piece is.
  bool relativeContains(Vec2 offset, std::span<const Vec2> outline) const;
  bool contains(Vec2 point, std::span<const Vec2> outline) const;
  bool contains(Vec2 point) const override { return contains(point, listVertex); }
  Vec2 limit(Vec2 point) const override;
  void drawBorder() const override;

  void on_step() override { rot += rotSpeed; }

 private:
  void fill(Vec2 offset) const override;
  Vec2 to_room(Vec2 local) const { return position() + rotated(local, rot); }
};

struct BoardExtra {
  double x = 0;
  double y = 0;
  double rot = 0;  ///< Degrees of spin a frame.
};

/// A registered piece without vertices.
battle_board_extra& Battle_CreateBoardExtra(const BoardExtra& piece);

/// Appends a vertex. The arena's own rectangle takes none.
void Battle_AddBoardExtraVertex(battle_board_extra& piece, Vec2 vertex);
inline void Battle_AddBoardVertex(battle_board_extra& piece, Vec2 vertex) {
  Battle_AddBoardExtraVertex(piece, vertex);
}
