/*
 * Covers the view with copies of a picture, flipping every other one so that neighbours meet at
 * matching edges. Each axis gets a tiling, which turns the view's bounds into a range of copy
 * numbers and each number into an origin and a sign. The second function ignores the view and
 * draws just four copies around the origin.
 */
#include "boss/show/mirrored_picture.h"

#include "platform/scene/scene.h"

namespace {

/// A row or column of copies, each the mirror image of its neighbours. Copy 0 is the picture.
struct Tiling {
  double origin;  ///< Where the picture's origin lies.
  double start;   ///< Where the picture begins.
  double length;

  // With a picture from 0 to 640 and a view from -10 to 650, this gives copy -1 and `last_before`
  // gives copy 1. The length must be above zero.
  int first_after(double edge) const { return round_to_int(std::floor((edge - start) / length)); }
  int last_before(double edge) const {
    return round_to_int(std::ceil((edge - start) / length)) - 1;
  }
  // In C++ -1 % 2 is -1, so the comparison with zero also works for negative copies.
  static int sign(int copy) { return copy % 2 == 0 ? 1 : -1; }
  double origin_of(int copy) const {
    const double inset = origin - start;
    // A flipped copy has its origin measured from the far end: with start 0, inset 100 and length
    // 640, copy 1 begins at 640 and has its origin at 1180.
    return start + copy * length + (sign(copy) > 0 ? inset : length - inset);
  }
};

}  // namespace

void draw_mirrored(Sprite picture, double frame, const Pose& pose, Mirroring mirroring) {
  if (mirroring == Mirroring::none) return draw::sprite(picture, frame, pose);

  const Rect seen = scene().view().bounds();
  const Tiling columns{pose.x, pose.x - picture->origin_x * pose.scale_x,
                       picture->width * pose.scale_x};
  const Tiling rows{pose.y, pose.y - picture->origin_y * pose.scale_y,
                    picture->height * pose.scale_y};
  const bool has_rows = mirroring == Mirroring::all_round;
  const int last_row = has_rows ? rows.last_before(seen.bottom) : 0;
  const int last_column = columns.last_before(seen.right);

  for (int row = has_rows ? rows.first_after(seen.top) : 0; row <= last_row; ++row) {
    for (int column = columns.first_after(seen.left); column <= last_column; ++column) {
      Pose copy = pose;
      copy.x = columns.origin_of(column);
      copy.y = rows.origin_of(row);
      copy.scale_x *= Tiling::sign(column);
      copy.scale_y *= Tiling::sign(row);
      draw::sprite(picture, frame, copy);
    }
  }
}

void draw_mirrored_about_origin(Sprite picture, double frame, Pose pose) {
  // One flip at a time, the signs go (+,+), (-,+), (-,-), (+,-), which fills the four quarters
  // around the origin.
  for (double* const flipped : {&pose.scale_x, &pose.scale_y, &pose.scale_x, &pose.scale_y}) {
    draw::sprite(picture, frame, pose);
    *flipped = -*flipped;
  }
}
