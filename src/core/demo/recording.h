#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/input/actions.h"

/// As text it is the base64 of these unsigned little-endian numbers, with their sizes in bytes:
///
///   seed (4), action count (1), each action (1), frame count (4),
///   and for each frame: its frame rate (1) and each action's state (1)
struct Recording {
  struct Frame {
    int frames_per_second = 0;
    std::vector<InputState> states;  ///< In the order of `actions`.
  };

  /// Of the action count, an action and a frame rate.
  static constexpr int largest_byte = 255;

  std::uint32_t seed = 0;
  std::vector<InputAction> actions;
  std::vector<Frame> frames;

  std::string encode() const;
  /// Nothing for a text that is not base64 or is cut short. Bytes after the last frame are ignored.
  static std::optional<Recording> decode(std::string_view text);
};
