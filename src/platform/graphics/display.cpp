/*
 * Takes the smaller of the two window-to-content ratios as the scale and splits the room left over
 * evenly between both sides.
 */
#include "platform/graphics/display.h"

#include <algorithm>

GuiMapping GuiMapping::fitting(Size content, Size window) {
  const Vec2 wanted{static_cast<double>(content.width), static_cast<double>(content.height)};
  const Vec2 room{std::max<double>(window.width, 1), std::max<double>(window.height, 1)};
  // Content of 320x240 in a window of 1920x1080 gives min(6, 4.5) = 4.5 and an origin of (240, 0).
  const double scale = std::min(room.x / wanted.x, room.y / wanted.y);
  return {.origin = (room - wanted * scale) / 2, .scale = scale};
}
