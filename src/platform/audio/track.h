#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/asset.h"

/// A sound's data file. Its length is counted in moments: one sample for each channel.
struct Track {
  std::string path;
  bool streamed = false;
  int rate = 0;
  std::int64_t moments = 0;
  int channels = 0;
  /// Empty for a streamed track, which stays on the disk.
  std::vector<std::int16_t> samples = {};

  double length() const { return static_cast<double>(moments) / rate; }
};

/// Throws StartupError when the file is missing or broken.
Track load_track(Sound sound, const std::string& data_folder);
