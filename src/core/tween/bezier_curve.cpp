/*
 * Builds and evaluates a curve kept as two fixed ends and a list of control points between them.
 */
#include "core/tween/bezier_curve.h"

#include <cmath>

BezierCurve Bezier_CreateStruct(double x0, double y0, double x1, double y1) {
  return {.startPoint = {x0, y0}, .lastPoint = {x1, y1}};
}

void Bezier_AddPoint(BezierCurve& curve, double x, double y) { curve.points.push_back({x, y}); }

// The index counts control points only, so 0 is the one after the start point.
bool Bezier_Delete_Point(BezierCurve& curve, int index) {
  if (index < 0 || index >= std::ssize(curve.points)) return false;
  curve.points.erase(curve.points.begin() + index);
  return true;
}

int Bezier_PointNumber(const BezierCurve& curve) {
  return static_cast<int>(curve.points.size()) + 2;
}

// De Casteljau's construction.
Vec2 Bezier_GetValue(const BezierCurve& curve, double percent) {
  const double t = percent / 100;
  std::vector<Vec2> points = curve.points;
  points.insert(points.begin(), curve.startPoint);
  points.push_back(curve.lastPoint);
  // Each round blends neighbours and drops the last point. Going left to right keeps points[i + 1]
  // unblended until it is used. At 50 percent, 0, 1, 1 becomes 0.5, 1 and then 0.75.
  for (; points.size() > 1; points.pop_back()) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      points[i] = {std::lerp(points[i].x, points[i + 1].x, t),
                   std::lerp(points[i].y, points[i + 1].y, t)};
    }
  }
  return points.front();
}
