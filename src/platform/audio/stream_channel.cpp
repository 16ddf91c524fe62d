// Music, decoded a little ahead of the device into a queue of short buffers.
#include <AL/al.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <array>
#include <vector>

#include "platform/audio/channel.h"

namespace {

// Together about three quarters of a second, which outlasts a slow frame even at a high pitch.
constexpr int buffer_count = 8;
constexpr int buffer_moments = 4096;

class StreamChannel final : public Channel {
 public:
  StreamChannel(const Track& track, bool loop, stb_vorbis* decoder)
      : Channel(track, loop), decoder_(decoder) {
    alGenBuffers(buffer_count, buffers_.data());
  }

  ~StreamChannel() override {
    empty_queue();
    alDeleteBuffers(buffer_count, buffers_.data());
    stb_vorbis_close(decoder_);
  }

 private:
  void cue(double seconds) override {
    empty_queue();
    queue_start_ = queue_end_ = static_cast<std::int64_t>(seconds * track_.rate);
    is_exhausted_ = !stb_vorbis_seek(decoder_, static_cast<unsigned>(queue_start_));
  }

  double heard_position() const override {
    const std::int64_t offset = source_value(AL_SAMPLE_OFFSET);
    const bool has_run_dry = source_value(AL_SOURCE_STATE) == AL_STOPPED;
    return static_cast<double>(has_run_dry ? queue_end_ : queue_start_ + offset) / track_.rate;
  }

  void keep_fed() override {
    if (source_value(AL_SOURCE_STATE) == AL_STOPPED) {
      if (is_exhausted_) return;
      // A stall has let the queue run dry. Play goes on from where it ended.
      empty_queue();
      queue_start_ = queue_end_;
    }
    for (int played = source_value(AL_BUFFERS_PROCESSED); played > 0; --played) {
      alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
      queue_start_ += moments_in(spare_.back());
    }
    while (!spare_.empty() && !is_exhausted_) queue_next();
  }

  void empty_queue() {
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, AL_NONE);
    spare_.assign(buffers_.begin(), buffers_.end());
  }

  void queue_next() {
    std::array<std::int16_t, buffer_moments * 2> samples;
    int moments = decode(samples, 0);
    // A loop's start goes into the same buffer as its end, so nothing is heard between them.
    while (loop_ && moments < buffer_moments && stb_vorbis_seek_start(decoder_)) {
      const int more = decode(samples, moments);
      if (more == 0) break;
      moments += more;
    }
    is_exhausted_ = moments < buffer_moments;
    if (moments == 0) return;
    alBufferData(spare_.back(), AL_FORMAT_STEREO16, samples.data(), moments * moment_size,
                 track_.rate);
    alSourceQueueBuffers(source_, 1, &spare_.back());
    spare_.pop_back();
    queue_end_ += moments;
  }

  /// Fills `samples` from that moment on, in stereo. Answers the moments that it added.
  int decode(std::span<std::int16_t> samples, int from) {
    const std::span<std::int16_t> rest = samples.subspan(from * 2);
    return stb_vorbis_get_samples_short_interleaved(decoder_, 2, rest.data(),
                                                    static_cast<int>(rest.size()));
  }

  static int moments_in(ALuint buffer) {
    ALint bytes = 0;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    return bytes / moment_size;
  }

  static constexpr int moment_size = 2 * sizeof(std::int16_t);

  stb_vorbis* decoder_;
  std::array<ALuint, buffer_count> buffers_{};
  std::vector<ALuint> spare_;
  // In moments, counting on through every round of a loop.
  std::int64_t queue_start_ = 0;
  std::int64_t queue_end_ = 0;
  bool is_exhausted_ = false;
};

}  // namespace

std::unique_ptr<Channel> open_stream_channel(const Track& track, bool loop) {
  int error = 0;
  stb_vorbis* const decoder = stb_vorbis_open_filename(track.path.c_str(), &error, nullptr);
  return decoder ? std::make_unique<StreamChannel>(track, loop, decoder) : nullptr;
}
