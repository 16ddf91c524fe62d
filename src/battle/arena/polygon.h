// Geometry of a closed outline, which runs from each vertex to the next and from the last back to
// the first.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/geometry.h"

/// Three indices into an outline.
using Triangle = std::array<int, 3>;

/// Picks, of the points offered, the one nearest to a target; of equally near ones, the first.
class NearestPoint {
 public:
  explicit NearestPoint(Vec2 target) : target_(target), best_(target) {}

  void offer(Vec2 candidate) {
    if (const double away = distance(target_, candidate); away < best_distance_) {
      best_distance_ = away;
      best_ = candidate;
    }
  }
  /// The target itself when nothing was offered.
  Vec2 best() const { return best_; }

 private:
  Vec2 target_;
  Vec2 best_;
  double best_distance_ = INFINITY;
};

/// Left, top and bottom edges are inside; right ones are outside.
bool polygon_contains(std::span<const Vec2> outline, Vec2 point);

/// Of equally near edges the earlier wins, the closing edge being the first. An empty outline
/// answers the point itself.
Vec2 nearest_on_polygon(std::span<const Vec2> outline, Vec2 point);

/// Towards the right for the very centre.
inline Vec2 nearest_on_circle(Vec2 center, double radius, Vec2 point) {
  const double away = distance(center, point);
  return center + (away > 0 ? (point - center) / away : Vec2{1, 0}) * radius;
}

/// Cuts off ears until the rest is convex, and fans that. Empty for an outline that has no inside
/// or cannot be cut.
std::vector<Triangle> triangulate(std::span<const Vec2> outline);
