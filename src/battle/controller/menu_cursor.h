// In the box's lists the soul is the cursor, turned on its side to point at a line.
#pragma once

#include "battle/overlays/battle_box.h"

// Once a frame, for a plain list and for one of two columns.
void point_cursor_at_row(int row);
void point_cursor_at_cell(int row, BoxColumn column);

/// Turns the soul upright again.
void right_cursor();
/// Ends a glide that would otherwise drag the soul from where the next turn puts it.
void stop_cursor();
