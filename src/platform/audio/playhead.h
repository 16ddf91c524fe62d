#pragma once

/// Where a voice is and how it sounds: all that the device needs in order to follow it.
struct Playhead {
  double position = 0;  ///< In seconds.
  double gain = 1;
  double pitch = 1;
  bool paused = false;
  /// The game has set the position since the last frame.
  bool was_moved = false;
};
