#pragma once

#include <vector>

#include "platform/base/geometry.h"

/// A Bezier curve of any degree. As a tween's easing, a coordinate of 0 is the start value and 1
/// the end value.
struct BezierCurve {
  Vec2 startPoint;
  Vec2 lastPoint;
  std::vector<Vec2> points;  ///< The control points between the two.
};

BezierCurve Bezier_CreateStruct(double x0, double y0, double x1, double y1);
void Bezier_AddPoint(BezierCurve& curve, double x, double y);
/// False when there is no control point at that index.
bool Bezier_Delete_Point(BezierCurve& curve, int index);
/// The two ends included.
int Bezier_PointNumber(const BezierCurve& curve);
Vec2 Bezier_GetValue(const BezierCurve& curve, double percent);
