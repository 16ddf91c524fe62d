/*
 * Turns a mixer's sound into a WAV file. Each append works out how many moments are due, writes
 * them at the end and rewrites the header at the front, since its sizes depend on the running
 * total.
 */
#include "platform/audio/recording.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/mixer.h"

namespace {

constexpr int moment_size = 4;

std::string little_endian_bytes(std::int64_t value, int size) {
  std::string bytes;
  for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte);
  return bytes;
}

}  // namespace

Recording::Recording(const std::string& path) : file_(path, std::ios::binary) { write_header(); }

void Recording::append(Mixer& mixer, double seconds) {
  // A frame need not be a whole number of moments, so they are counted from the start.
  seconds_ += seconds;
  // At a rate of 1000, frames of 1/60 second give 17, 16 and 17 moments: the rounding error of one
  // frame is made good in the next.
  const int moments = static_cast<int>(std::llround(seconds_ * Mixer::rate) - moments_);
  moments_ += moments;

  std::string bytes;
  for (const float sample : mixer.render(moments)) {
    // A sample of 1.0 scales to 32768, which would wrap to -32768 in 16 bits without the clamp.
    bytes += little_endian_bytes(std::clamp(std::lround(sample * 32768), -32768L, 32767L), 2);
  }
  file_.seekp(0, std::ios::end) << bytes;
  write_header();
}

void Recording::write_header() {
  const auto word = [](std::int64_t value) { return little_endian_bytes(value, 2); };
  const auto size = [](std::int64_t value) { return little_endian_bytes(value, 4); };
  constexpr int pcm = 1, channels = 2, bits = 16;
  const std::string format = word(pcm) + word(channels) + size(Mixer::rate) +
                             size(Mixer::rate * moment_size) + word(moment_size) + word(bits);
  const std::int64_t data_size = moments_ * moment_size;
  const std::string chunks =
      "WAVEfmt " + size(std::ssize(format)) + format + "data" + size(data_size);
  // The RIFF size counts all that follows it: the 36 bytes of `chunks` and the samples.
  file_.seekp(0) << "RIFF" << size(std::ssize(chunks) + data_size) << chunks << std::flush;
}
