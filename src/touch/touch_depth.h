#pragma once

/// The touch controls lie over everything else.
inline constexpr double touch_controls_depth = -16000;
