/*
 * Fills in a Track from its data file. A WAV is read whole into memory, while a streamed Ogg
 * Vorbis file is only measured, from its first page and its last. Both readers answer false for a
 * file they cannot use, and load_track turns that, or numbers out of range, into a StartupError.
 */
#include "platform/audio/track.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/base/startup_error.h"

namespace {

bool load_wav(Track& track) {
  // Without this, a file that was cut short would load as a shorter sound.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(track.path.c_str(), &format, &bytes, &size)) return false;
  // Frees SDL's buffer on every way out below, the refusal of other sample formats included.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS || size == 0) return false;

  track.rate = format.freq;
  track.channels = format.channels;
  track.samples.resize(size / sizeof(std::int16_t));
  std::memcpy(track.samples.data(), bytes, track.samples.size() * sizeof(std::int16_t));
  track.moments = std::ssize(track.samples) / track.channels;
  return true;
}

// Places in an Ogg page, and in the first page of a Vorbis file.
constexpr std::size_t page_flags_at = 5;
constexpr std::size_t page_granule_at = 6;
constexpr std::size_t page_segment_count_at = 26;
constexpr std::size_t page_header_size = 27;
constexpr std::size_t vorbis_mark_at = 28;
constexpr std::size_t vorbis_channels_at = 39;
constexpr std::size_t vorbis_rate_at = 40;
constexpr std::size_t first_page_size = 58;
// The header's 27 bytes, a table of up to 255 segment sizes, and 255 segments of up to 255 bytes:
// 27 + 255 + 65025.
constexpr std::streamoff largest_page_size = 65307;
constexpr int last_page_flag = 4;

// Starts from the last byte, so that the first ends up lowest: the bytes 44 AC, in hexadecimal,
// give 0xAC44, or 44100.
std::uint64_t little_endian(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[at + size]);
  return value;
}

// `page` must run to the end of the file. Two segments of 255 and 10 bytes need 27 + 2 + 265 = 294
// bytes, and any other length means a cut file or a chance match. When the table itself is cut,
// the sum already exceeds what is there.
bool is_whole_last_page(std::string_view page) {
  if (page.size() < page_header_size || !(page[page_flags_at] & last_page_flag)) return false;
  const std::size_t segments = little_endian(page, page_segment_count_at, 1);
  std::size_t size = page_header_size + segments;
  for (const std::uint8_t segment : page.substr(page_header_size, segments)) size += segment;
  return size == page.size();
}

/// Reads only the file's two ends: setting up a decoder for every track would slow each start.
bool measure_ogg(Track& track) {
  std::ifstream file(track.path, std::ios::binary);
  std::string head(first_page_size, '\0');
  if (!file.read(head.data(), std::ssize(head))) return false;
  if (!head.starts_with("OggS") || head.substr(vorbis_mark_at, 7) != "\1vorbis") return false;
  track.channels = static_cast<int>(little_endian(head, vorbis_channels_at, 1));
  track.rate = static_cast<int>(little_endian(head, vorbis_rate_at, 4));

  const std::streamoff file_size = file.seekg(0, std::ios::end).tellg();
  // Long enough to hold any last page whole. A shorter file is read in full, and a failed tellg,
  // which gives -1, becomes 0.
  std::string tail(std::clamp<std::streamoff>(file_size, 0, largest_page_size), '\0');
  if (!file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), std::ssize(tail))) {
    return false;
  }
  // Audio data can hold the same four letters by chance, so a match that fails the test only moves
  // the search on by one byte.
  for (auto at = tail.find("OggS"); at != tail.npos; at = tail.find("OggS", at + 1)) {
    if (!is_whole_last_page(std::string_view(tail).substr(at))) continue;
    // In Vorbis, the last page's granule position is the stream's length in moments.
    track.moments = static_cast<std::int64_t>(little_endian(tail, at + page_granule_at, 8));
    return true;
  }
  return false;
}

}  // namespace

Track load_track(Sound sound, const std::string& data_folder) {
  Track track{.path = data_folder + "/" + std::string(sound->file), .streamed = sound->streamed};
  const bool was_read = track.streamed ? measure_ogg(track) : load_wav(track);
  // Track::length divides by the rate, so zero must not get through. A rate too large for an int
  // has turned negative by now and is refused as well.
  if (!was_read || track.rate <= 0 || track.moments <= 0 || track.channels < 1 ||
      track.channels > 2) {
    throw StartupError("The sound file " + track.path +
                       " is missing or broken. Delete the folder " + data_folder +
                       " and build the game again.");
  }
  return track;
}
