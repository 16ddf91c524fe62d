// The look that every window shares. Windows are laid out in the 640x480 pixels of the GUI layer,
// so they sit still wherever the view has scrolled to.
#pragma once

#include "platform/base/geometry.h"

inline constexpr double frame_thickness = 6;

/// A black panel with a white edge, which lies inside `outer`.
void draw_frame(Rect outer, double thickness = frame_thickness);

/// Whether the player stands so low in the view that a box along the bottom would hide them.
bool is_player_low_in_view();
