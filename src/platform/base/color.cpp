/*
 * Converts hue, saturation and value to a packed colour, one channel at a time.
 */
#include "platform/base/color.h"

#include <algorithm>
#include <cmath>

#include "platform/base/geometry.h"
#include "platform/base/number.h"

Color hsv(double hue, double saturation, double value) {
  const double sector = wrap_degrees(hue / 255 * 360) / 60;
  const double chroma = value * saturation / 255;
  const auto channel = [&](double offset) {
    // Pure red has sector 0: red's offset 5 clamps to 0 and keeps `value`, while 3 and 1 clamp to
    // 1 and lose the whole chroma.
    const double along = std::fmod(offset + sector, 6);
    return round_to_int(value - chroma * std::clamp(std::min(along, 4 - along), 0.0, 1.0));
  };
  return rgb(channel(5), channel(3), channel(1));
}
