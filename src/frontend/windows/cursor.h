// A window's cursor is two fields: the selection, which decides, and a drawn position that glides
// after it.
#pragma once

#include "core/tween/tween.h"

inline constexpr double glide_frames = 15;

/// Tweens one of `owner`'s fields from where it is, in place of any tween that was moving it.
void retarget(Instance& owner, double& field, const Tween& tween);

/// Sends a drawn cursor after its selection.
inline void glide(Instance& owner, double& drawn, double to, double frames = glide_frames) {
  retarget(owner, drawn, {.curve = cubic_out, .to = to, .frames = frames});
}

enum class CursorAxis { vertical, horizontal };

/// Moves a selection among `count` entries by this frame's arrow key, without wrapping, and clicks.
/// Answers whether it moved.
bool steer_selection(int& selection, int count, CursorAxis axis = CursorAxis::vertical);

inline constexpr double heart_pointing_right = 90;

/// The red heart that marks the selection.
void draw_heart(Vec2 at, double angle = heart_pointing_right, double scale = 1);
