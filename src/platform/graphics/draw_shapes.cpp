/*
 * Breaks each shape into four-cornered pieces and hands them to the active painter; without one,
 * nothing is drawn. A piece lists the two ends of one side and then the two ends of the opposite
 * side in the same direction, not a walk around its edge. Curves become straight pieces, more of
 * them for a larger radius. Pieces of one shape are laid side by side rather than over each other,
 * since an overlap would show as a darker or brighter seam at partial alpha.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/number.h"
#include "platform/graphics/backend/graphics_state.h"
#include "platform/graphics/draw.h"

namespace {

/// Enough for a quarter circle to stray less than a tenth of a pixel from the true curve.
int steps_per_quarter(double radius) {
  // The stray grows with the radius over the square of the steps, so the root keeps it near 0.08
  // pixels. A radius of 25 takes 10 steps; 1 is raised from 2 to 3.
  return std::clamp(round_to_int(2 * std::sqrt(std::abs(radius))), 3, 64);
}

Rect ordered(Rect area) { return Rect::between({area.left, area.top}, {area.right, area.bottom}); }

}  // namespace

namespace draw {

void rectangle(Rect area, Color color, double alpha) {
  if (Painter* painter = active_painter()) painter->fill(corners_of(area), color, alpha);
}

void rectangle_outline(Rect area, Color color, double alpha) {
  const auto [left, top, right, bottom] = area = ordered(area);
  // An area this thin has no hole to leave open, and its four edges would overlap.
  if (area.width() <= 2 || area.height() <= 2) return rectangle(area, color, alpha);
  rectangle({left, top, right, top + 1}, color, alpha);
  rectangle({left, bottom - 1, right, bottom}, color, alpha);
  // The sides leave out the top and bottom rows, so that no corner is blended twice.
  rectangle({left, top + 1, left + 1, bottom - 1}, color, alpha);
  rectangle({right - 1, top + 1, right, bottom - 1}, color, alpha);
}

void rounded_rectangle(Rect area, double radius, Color color, double alpha) {
  Painter* painter = active_painter();
  if (!painter) return;
  area = ordered(area);
  // A radius of 30 in an area of 100 by 20 becomes 10, and a negative one becomes 0, which leaves
  // a plain rectangle.
  radius = std::max(0.0, std::min({radius, area.width() / 2, area.height() / 2}));
  const Rect core{area.left + radius, area.top + radius, area.right - radius, area.bottom - radius};
  rectangle({area.left, core.top, area.right, core.bottom}, color, alpha);

  // The rounded top and bottom, in level slices that never overlap.
  const int steps = steps_per_quarter(radius);
  // Step 0 begins as wide as the middle band, and the last step ends at the width of `core`. Each
  // slice starts where the one before it ended.
  for (int step = 0; step < steps; ++step) {
    const Vec2 wide = unit_vector(90.0 * step / steps) * radius;
    const Vec2 narrow = unit_vector(90.0 * (step + 1) / steps) * radius;
    const auto slice = [&](double wide_y, double narrow_y) {
      painter->fill({{{core.left - wide.x, wide_y},
                      {core.right + wide.x, wide_y},
                      {core.left - narrow.x, narrow_y},
                      {core.right + narrow.x, narrow_y}}},
                    color, alpha);
    };
    slice(core.top + wide.y, core.top + narrow.y);
    slice(core.bottom - wide.y, core.bottom - narrow.y);
  }
}

void line(Vec2 from, Vec2 to, double width, Color color, double alpha) {
  Painter* painter = active_painter();
  // Two equal points have no direction, and the division below would be by zero.
  if (!painter || from == to) return;
  const Vec2 along = (to - from) / distance(from, to);
  const Vec2 aside = Vec2{-along.y, along.x} * (width / 2);
  painter->fill({from - aside, to - aside, from + aside, to + aside}, color, alpha);
}

void disc(Vec2 center, double radius, Color color, double alpha) {
  // Written this way round, the test also turns away NaN.
  if (!(radius > 0)) return;
  const Vec2 reach{radius, radius};
  rounded_rectangle(Rect::between(center - reach, center + reach), radius, color, alpha);
}

void circle_outline(Vec2 center, double radius, Color color, double alpha) {
  Painter* painter = active_painter();
  if (!painter || !(radius > 0)) return;
  // The ring is one pixel wide, inwards from the radius. From a radius of 1 down it closes into a
  // filled disc.
  const double inner = std::max(radius - 1, 0.0);
  const int steps = 4 * steps_per_quarter(radius);
  for (int step = 0; step < steps; ++step) {
    const Vec2 from = unit_vector(360.0 * step / steps);
    const Vec2 to = unit_vector(360.0 * (step + 1) / steps);
    painter->fill(
        {center + from * radius, center + to * radius, center + from * inner, center + to * inner},
        color, alpha);
  }
}

void triangles(std::span<const Vec2> corners, Color color, double alpha) {
  Painter* painter = active_painter();
  if (!painter) return;
  for (; corners.size() >= 3; corners = corners.subspan(3)) {
    // Repeating the third corner flattens the second half of the piece, which leaves one triangle.
    // One or two corners left over at the end are ignored.
    painter->fill({corners[0], corners[1], corners[2], corners[2]}, color, alpha);
  }
}

}  // namespace draw
