/*
 * Implements the polygon piece, whose vertices are stored unturned and relative to its position.
 * Point tests turn the point back by `rot` and compare it with the stored outline, while drawing
 * turns the vertices forward. Filling goes by triangles of vertex indices, which must be cut again
 * when the number of vertices changes.
 */
#include "battle/arena/battle_board_extra.h"

#include <algorithm>

#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_board_extra, rot, rotSpeed, color_frame);

void battle_board_extra::set_corners(const HalfExtents& extents) {
  const auto corners = extents.corners();
  listVertex.assign(corners.begin(), corners.end());
  // Four corners in a fixed order give {0, 1, 3} and {1, 2, 3} at any size, so one cut is enough.
  if (listDivideIndex.empty()) updateDivide();
}

bool battle_board_extra::relativeContains(Vec2 offset, std::span<const Vec2> outline) const {
  return polygon_contains(outline, rotated(offset, -rot));
}

bool battle_board_extra::contains(Vec2 point, std::span<const Vec2> outline) const {
  return relativeContains(point - position(), outline);
}

Vec2 battle_board_extra::limit(Vec2 point) const {
  if (listVertex.empty()) return point;
  return to_room(nearest_on_polygon(listVertex, rotated(point - position(), -rot)));
}

void battle_board_extra::drawBorder() const {
  for (std::size_t i = 0; i < listVertex.size(); ++i) {
    const Vec2 from = rotated(listVertex[i], rot);
    const Vec2 to = rotated(listVertex[(i + 1) % listVertex.size()], rot);
    const double heading = direction_to(from, to);
    // Each bar overshoots both its ends, to close the corners.
    const Vec2 start = position() + from - unit_vector(std::floor(heading)) * frame_width;
    // On a level edge the cosine is 1 and the overshoot 10: an edge of 100 gets a bar of 110,
    // which starts 5 before it and ends 5 after it.
    const double overshoot = frame_width * (1 + cos_degrees(std::fmod(heading, 45)));
    draw::sprite(
        spr_pixel, 0,
        {start.x, start.y, frame_width, distance(from, to) + overshoot, heading + 90, color_frame});
  }
}

void battle_board_extra::fill(Vec2 offset) const {
  for (const Triangle& triangle : listDivideIndex) {
    // The vertices may have been rewritten since they were cut into triangles.
    if (std::ranges::max(triangle) >= std::ssize(listVertex)) continue;
    const auto corner = [&](int i) { return to_room(listVertex[triangle[i]]) + offset; };
    draw::triangles(std::array{corner(0), corner(1), corner(2)}, Color::white);
  }
}

battle_board_extra& Battle_CreateBoardExtra(const BoardExtra& piece) {
  auto& made = create<battle_board_extra>(piece.x, piece.y);
  // The `rot` of a `BoardExtra` is a speed; the piece itself starts at angle 0.
  made.rotSpeed = piece.rot;
  the<battle_board>().borders_list.emplace_back(made);
  return made;
}

void Battle_AddBoardExtraVertex(battle_board_extra& piece, Vec2 vertex) {
  // The board rewrites the corners of its own rectangle every step, so an added vertex would be
  // lost.
  if (&piece == the<battle_board>().mainboard.get()) return;
  piece.listVertex.push_back(vertex);
  // With fewer than three vertices this yields no triangles, and the piece fills nothing yet.
  piece.updateDivide();
}
