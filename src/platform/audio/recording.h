#pragma once

#include <cstdint>
#include <fstream>
#include <string>

class Mixer;

/// A loopback mixer's output, as a 16-bit stereo WAV file that is complete after every frame.
class Recording {
 public:
  explicit Recording(const std::string& path);

  /// False once anything could not be written.
  bool is_good() const { return file_.good(); }
  void append(Mixer& mixer, double seconds);

 private:
  void write_header();

  std::ofstream file_;
  double seconds_ = 0;
  std::int64_t moments_ = 0;
};
