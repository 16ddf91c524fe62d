/*
 * Covers a round-cornered square with two crossed bars and a disc at each corner. make_parts
 * creates the parts and ends in place_parts, which lays them out from size, precision and angle.
 */
#pragma once

#include <array>

#include "battle/arena/half_extents.h"
#include "platform/scene/ref.h"

/// A square with round corners, put together from two crossed rectangles and four discs.
template <class Bar, class Disc>
struct RoundedSquare {
  double size = 100;      ///< The length of a side.
  double precision = 20;  ///< The radius of a corner.
  double angle = 0;
  Ref<Bar> hrect;
  Ref<Bar> vrect;
  std::array<Ref<Disc>, 4> circles;

 protected:
  void make_parts(Vec2 center, Bar& (*make_bar)(const BoardRect&),
                  Disc& (*make_disc)(const BoardCircle&)) {
    hrect = make_bar({});
    vrect = make_bar({});
    for (Ref<Disc>& circle : circles) circle = make_disc({});
    place_parts(center);
  }

  void place_parts(Vec2 center) {
    const double half = size / 2;
    // With size 100 and precision 20 this is 50 - 20 = 30. A precision above half would make it
    // negative.
    const double straight = half - precision;
    place_bar(*hrect, center, {half, half, straight, straight});
    place_bar(*vrect, center, {straight, straight, half, half});

    double corner = angle + 45;
    for (const Ref<Disc>& circle : circles) {
      // 30 along both axes is about 42.4 along the diagonal, so a disc of radius 20 reaches out to
      // 50, level with the bars.
      circle->move_to(center + unit_vector(corner) * (straight * 1.414) - Vec2{1, 1});
      circle->radius = precision;
      corner += 90;
    }
  }

  void destroy_parts() const {
    hrect.destroy();
    vrect.destroy();
    for (const Ref<Disc>& circle : circles) circle.destroy();
  }

 private:
  void place_bar(Bar& bar, Vec2 center, const HalfExtents& extents) const {
    bar.move_to(center);
    bar.extents() = extents;
    bar.angle = angle;
  }
};
