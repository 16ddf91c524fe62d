// The corners and edges of the wireframe solids.
#pragma once

#include <utility>
#include <vector>

#include "core/math/vectors.h"

enum class SolidShape { cube, tetrahedron, double_pyramid, dodecahedron, icosahedron };

struct Wireframe {
  std::vector<Vector3> vertices;
  std::vector<std::pair<int, int>> edges;
};

Wireframe wireframe_of(SolidShape shape);
