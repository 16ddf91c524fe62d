/*
 * Advances one shaking value through references to fields kept elsewhere, which is why const
 * methods can change it.
 */
#include "core/screen/swing.h"

#include "platform/base/random.h"

void Swing::step() const {
  if (frames_left > 0) {
    --frames_left;
    return;
  }
  if (random) {
    offset = rng().real(-distance, distance);
    distance -= decrease;
  } else {
    if (!next_is_positive) distance -= decrease;
    offset = next_is_positive ? distance : -distance;
    next_is_positive = !next_is_positive;
  }
  // With a speed of 2 an offset lasts three frames.
  frames_left = speed;
}

void Swing::rewind() const {
  offset = 0;
  frames_left = 0;
  next_is_positive = true;
}
