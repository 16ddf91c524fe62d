/*
 * Supplies corner points centred on the origin and the pairs of corners to join with lines. Most
 * shapes list only their corners, and the edges are found as the pairs that lie one edge length
 * apart. The solids aren't scaled to a common size: a tetrahedron's corners lie 1 from the origin,
 * a cube's about 1.73.
 */
#include "boss/bullets/solids.h"

#include <cmath>
#include <numbers>

#include "platform/base/geometry.h"

namespace {

using std::numbers::phi;
using std::numbers::sqrt2;
using std::numbers::sqrt3;

std::vector<Vector3> cube_corners() {
  std::vector<Vector3> corners;
  for (const double x : {-1, 1}) {
    for (const double y : {-1, 1}) {
      for (const double z : {-1, 1}) corners.push_back({x, y, z});
    }
  }
  return corners;
}

/// Adds the corners of three rectangles, one in each plane of the axes.
std::vector<Vector3> with_rectangles(std::vector<Vector3> corners, double short_side,
                                     double long_side) {
  // Four sign pairs times three planes add twelve corners.
  for (const double a : {-short_side, short_side}) {
    for (const double b : {-long_side, long_side}) {
      corners.insert(corners.end(), {{a, b, 0}, {0, a, b}, {b, 0, a}});
    }
  }
  return corners;
}

// Starting b after a lists an edge once. For the cube, corners 2 apart are joined, while a face's
// diagonal, about 2.83, is not.
Wireframe joined_at(double edge_length, std::vector<Vector3> vertices) {
  Wireframe solid{.vertices = std::move(vertices)};
  for (int a = 0; a < std::ssize(solid.vertices); ++a) {
    for (int b = a + 1; b < std::ssize(solid.vertices); ++b) {
      if (nearly_equal(solid.vertices[a].Distance(solid.vertices[b]), edge_length))
        solid.edges.push_back({a, b});
    }
  }
  return solid;
}

}  // namespace

Wireframe wireframe_of(SolidShape shape) {
  constexpr double sqrt6 = sqrt2 * sqrt3;
  switch (shape) {
    case SolidShape::cube: return joined_at(2, cube_corners());
    case SolidShape::tetrahedron:
      return joined_at(2 * sqrt6 / 3, {{-2 * sqrt2 / 3, 0, -1.0 / 3},
                                       {sqrt2 / 3, sqrt6 / 3, -1.0 / 3},
                                       {sqrt2 / 3, -sqrt6 / 3, -1.0 / 3},
                                       {0, 0, 1}});
    // Listed by hand because the four sides of the middle square are as long as the slanting
    // edges: joined_at would give twelve edges, not these eight.
    case SolidShape::double_pyramid:
      return {.vertices = {{0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}},
              .edges = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}};
    // The rectangles' short sides, 2 / phi or about 1.24, are edges too.
    case SolidShape::dodecahedron:
      return joined_at(2 / phi, with_rectangles(cube_corners(), 1 / phi, phi));
    case SolidShape::icosahedron: return joined_at(2, with_rectangles({}, 1, phi));
  }
  return {};
}
