/*
 * Works out what a view covers when turned, keeps it on its target within the room, and maps game
 * area points to room positions.
 */
#include "platform/scene/view.h"

#include <algorithm>
#include <cmath>

Rect View::bounds() const {
  const Vec2 center{x + width / 2, y + height / 2};
  const double along = std::abs(cos_degrees(angle));
  const double across = std::abs(sin_degrees(angle));
  const Vec2 reach{(width * along + height * across) / 2, (width * across + height * along) / 2};
  return Rect::between(center - reach, center + reach);
}

void View::follow_target(Size room) {
  const Instance* followed = target.get();
  if (!followed) return;
  // In a room 640 wide, a view of 320 following x 600 stops at 320. If the room is narrower than
  // the view, the limit is negative and 0 wins.
  x = std::max(0.0, std::min(followed->x - width / 2, room.width - width));
  y = std::max(0.0, std::min(followed->y - height / 2, room.height - height));
}

Vec2 View::to_room(Vec2 point, Size game_area) const {
  const Vec2 from_center{(point.x / game_area.width - 0.5) * width,
                         (point.y / game_area.height - 0.5) * height};
  return Vec2{x + width / 2, y + height / 2} + rotated(from_center, -angle);
}
