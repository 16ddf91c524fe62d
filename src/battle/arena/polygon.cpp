/*
 * Answers three questions about a polygon given as a list of vertices: whether it holds a point,
 * which point of its outline is nearest, and how it splits into triangles. The outline closes
 * itself, as edge 0 runs from the last vertex to the first. Containment counts the edges that a
 * level line through the point crosses. Triangulation cuts off ears, which it finds with the help
 * of the containment test, until a convex rest can be split as a fan.
 */
#include "battle/arena/polygon.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

struct Edge {
  Vec2 from;
  Vec2 to;

  bool is_level() const { return from.y == to.y; }
  bool runs_down() const { return to.y > from.y; }
  bool spans(double y) const { return y >= std::min(from.y, to.y) && y <= std::max(from.y, to.y); }
  // Not for level edges, where it would divide by zero.
  double x_at(double y) const { return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y); }

  /// -1 on one side of its line, 1 on the other and 0 on it.
  int side_of(Vec2 point) const {
    const double turn = cross(to - from, point - from);
    return (turn > 0) - (turn < 0);
  }
  /// Touching counts.
  bool crosses(const Edge& other) const {
    // Edges on one and the same line do not count as crossing, as every side is then 0.
    return side_of(other.from) != side_of(other.to) && other.side_of(from) != other.side_of(to);
  }

  Vec2 nearest_to(Vec2 point) const {
    const Vec2 along = to - from;
    const double length_squared = dot(along, along);
    // An edge without length is settled here too, before its length would be divided by.
    if (length_squared == 0 || dot(point - from, along) < 0) return from;
    if (dot(point - to, along) > 0) return to;
    // Drops the point straight onto the line: for an edge from 0, 0 to 10, 0 and the point 3, 4
    // the factor is 40 / 100, the shift 0, -4 and the result 3, 0.
    return point + Vec2{along.y, -along.x} * (cross(along, point - from) / length_squared);
  }
};

int count(std::span<const Vec2> outline) { return static_cast<int>(outline.size()); }

/// Wraps an index that is at most one turn out of range.
int iloop(int index, int size) { return (index + size) % size; }

/// Edge 0 is the closing one.
Edge edge_to(std::span<const Vec2> outline, int vertex) {
  const int size = count(outline);
  return {outline[iloop(vertex - 1, size)], outline[iloop(vertex, size)]};
}

std::optional<Edge> last_sloped_edge(std::span<const Vec2> outline) {
  // Edge 0 can be left out: if all the others are level, it is level as well.
  for (int vertex = count(outline) - 1; vertex > 0; --vertex) {
    if (const Edge edge = edge_to(outline, vertex); !edge.is_level()) return edge;
  }
  return {};
}

bool is_convex(std::span<const Vec2> outline) {
  bool turns_left = false;
  bool turns_right = false;
  for (int vertex = 0; vertex < count(outline); ++vertex) {
    const Edge in = edge_to(outline, vertex);
    const Edge out = edge_to(outline, vertex + 1);
    // Turns both ways mean a dent. Straight runs give 0 and count for neither side.
    const double turn = cross(in.to - in.from, out.to - out.from);
    turns_left |= turn < 0;
    turns_right |= turn > 0;
  }
  return !(turns_left && turns_right);
}

bool is_ear(std::span<const Vec2> outline, int vertex) {
  const int size = count(outline);
  const Edge diagonal{outline[iloop(vertex - 1, size)], outline[iloop(vertex + 1, size)]};
  // The cut between the two neighbours must run inside the outline, which its midpoint tells once
  // no edge crosses it.
  if (!polygon_contains(outline, (diagonal.from + diagonal.to) / 2)) return false;
  // Skips the four edges that share an end with the diagonal, because touching would count as
  // crossing. With six vertices that leaves 3 and 4; with four, none.
  for (int ahead = 3; ahead <= size - 2; ++ahead) {
    if (diagonal.crosses(edge_to(outline, vertex + ahead))) return false;
  }
  return true;
}

std::optional<int> first_ear(std::span<const Vec2> outline) {
  for (int vertex = 0; vertex < count(outline); ++vertex) {
    if (is_ear(outline, vertex)) return vertex;
  }
  return {};
}

}  // namespace

bool polygon_contains(std::span<const Vec2> outline, Vec2 point) {
  const std::optional<Edge> last = last_sloped_edge(outline);
  if (!last) return false;

  // Starts from the edge before edge 0, so that the first comparison in the loop already has a
  // predecessor.
  bool ran_down = last->runs_down();
  bool crossed = last->spans(point.y);
  int crossings_left = 0;
  int crossings_right = 0;
  for (int vertex = 0; vertex < count(outline); ++vertex) {
    const Edge edge = edge_to(outline, vertex);
    // A level edge has no single x on the scan line; the sloped edges on either side of it are
    // compared directly.
    if (edge.is_level()) continue;
    // A vertex on the scan line counts once where the outline runs on, and twice at a peak.
    crossed = (edge.runs_down() != ran_down || !crossed) && edge.spans(point.y);
    ran_down = edge.runs_down();
    // An edge right at the point counts as left. In a square from 0 to 10, the point 0, 5 has one
    // crossing on each side and is inside; 10, 5 has two on the left and is outside.
    if (crossed) ++(edge.x_at(point.y) <= point.x ? crossings_left : crossings_right);
  }
  return crossings_left % 2 == 1 && crossings_right > 0;
}

Vec2 nearest_on_polygon(std::span<const Vec2> outline, Vec2 point) {
  NearestPoint nearest(point);
  for (int vertex = 0; vertex < count(outline); ++vertex) {
    nearest.offer(edge_to(outline, vertex).nearest_to(point));
  }
  return nearest.best();
}

std::vector<Triangle> triangulate(std::span<const Vec2> outline) {
  std::vector<Vec2> rest(outline.begin(), outline.end());
  // Maps places in the shrinking `rest` to the vertices of the given outline, which the triangles
  // refer to. Both lists must lose the same entry.
  std::vector<int> indices(rest.size());
  std::iota(indices.begin(), indices.end(), 0);

  std::vector<Triangle> triangles;
  while (!is_convex(rest)) {
    const std::optional<int> ear = first_ear(rest);
    // Triangles already cut are dropped as well, so the caller gets either a full split or
    // nothing.
    if (!ear) return {};
    const int size = count(rest);
    triangles.push_back(
        {indices[*ear], indices[iloop(*ear - 1, size)], indices[iloop(*ear + 1, size)]});
    rest.erase(rest.begin() + *ear);
    indices.erase(indices.begin() + *ear);
  }
  // Fans out from the last vertex: five left over give places {0, 1, 4}, {1, 2, 4} and {2, 3, 4}.
  // Fewer than three give nothing.
  for (int vertex = 0; vertex + 2 < count(rest); ++vertex) {
    triangles.push_back({indices[vertex], indices[vertex + 1], indices.back()});
  }
  return triangles;
}
