// Most of a frame or a surface is often transparent. Where OpenGL runs in software, every pixel of
// a quad costs the same, so the renderer keeps track of where the ink is and draws only that.
#pragma once

#include <algorithm>

#include "platform/base/geometry.h"

constexpr bool is_empty(Rect area) { return !(area.width() > 0 && area.height() > 0); }

constexpr Rect common_part(Rect a, Rect b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

constexpr Rect around_both(Rect a, Rect b) {
  if (is_empty(a) || is_empty(b)) return is_empty(a) ? b : a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}
