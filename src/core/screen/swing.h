#pragma once

/// The fields of one shaking value: an axis of the camera, or a shaker's.
struct Swing {
  double& distance;
  int& speed;  ///< Frames that each swing is held beyond its first.
  bool& random;
  double& decrease;
  double& offset;
  int& frames_left;
  bool& next_is_positive;

  /// One frame. Alternating, a distance of 3 with a decrease of 1 swings +3, -2, +2, -1, +1, 0.
  void step() const;
  /// Back to the middle, with the next swing due at once.
  void rewind() const;
};
