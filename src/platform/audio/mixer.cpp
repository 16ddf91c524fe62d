/*
 * Opens OpenAL on the sound card, or as a loopback that renders into memory, and hands out
 * channels on it. Both ways in go through `start`, which sets up the context with a limiter.
 * Effects share one buffer per track, while streamed tracks get a channel of another kind.
 * Channels of ended voices stay here until they fall silent, and are dropped when a later channel
 * is opened.
 */
#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

/// While it lives, nothing reaches standard error. The sound libraries write a screenful there
/// when they find no card.
class MutedStandardError {
 public:
  // Works on the file descriptor, so it also silences C libraries; the duplicate made here is what
  // the destructor puts back.
  MutedStandardError() : original_(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  ~MutedStandardError() {
    ::dup2(original_, STDERR_FILENO);
    ::close(original_);
  }

 private:
  int original_;
};

/// OpenAL would place a mono sound in a room, and change its level.
std::vector<std::int16_t> in_stereo(const Track& track) {
  if (track.channels == 2) return track.samples;
  std::vector<std::int16_t> stereo(track.samples.size() * 2);
  // Each sample goes to the left and then to the right: 5, 7 becomes 5, 5, 7, 7.
  for (std::size_t at = 0; at < stereo.size(); ++at) stereo[at] = track.samples[at / 2];
  return stereo;
}

}  // namespace

struct Mixer::Device {
  ALCdevice* handle = nullptr;
  ALCcontext* context = nullptr;

  // A context must not be current when it is destroyed, and must go before its device. Either may
  // be null when `start` gave up.
  ~Device() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (handle) alcCloseDevice(handle);
  }
};

std::unique_ptr<Mixer> Mixer::open_sound_card() {
  const MutedStandardError muted;
  return start(std::make_unique<Device>(alcOpenDevice(nullptr)), {});
}

std::unique_ptr<Mixer> Mixer::open_loopback() {
  const MutedStandardError muted;
  return start(std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)),
               {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::unique_ptr<Mixer> Mixer::start(std::unique_ptr<Device> device, std::vector<int> attributes) {
  if (!device->handle) return nullptr;
  // The limiter keeps a volley of effects from clipping.
  attributes.insert(attributes.end(),
                    {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
  device->context = alcCreateContext(device->handle, attributes.data());
  if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
  alListenerf(AL_GAIN, headroom);
  return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

Mixer::~Mixer() {
  // OpenAL refuses to delete a buffer that a source still uses, so the channels go first. The
  // device closes last, as a member.
  ringing_out_.clear();
  for (const auto& [track, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

std::unique_ptr<Channel> Mixer::open_channel(const Track& track, bool loop) {
  std::erase_if(ringing_out_, [](const auto& channel) { return !channel->is_sounding(); });
  return track.streamed ? open_stream_channel(track, loop)
                        : open_effect_channel(track, loop, buffer_of(track));
}

void Mixer::let_ring_out(std::unique_ptr<Channel> channel) {
  ringing_out_.push_back(std::move(channel));
}

bool Mixer::is_connected() const {
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device_->handle, ALC_CONNECTED, 1, &connected);
  return connected;
}

std::vector<float> Mixer::render(int moments) {
  // One moment is a left and a right sample: 441 moments give 882 floats.
  std::vector<float> samples(moments * 2);
  if (moments > 0) alcRenderSamplesSOFT(device_->handle, samples.data(), moments);
  return samples;
}

unsigned Mixer::buffer_of(const Track& track) {
  // Samples are uploaded on the first play only. alBufferData copies them, so the local list may
  // go afterwards.
  const auto [entry, is_new] = buffers_.try_emplace(&track);
  if (is_new) {
    const std::vector<std::int16_t> samples = in_stereo(track);
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), track.rate);
  }
  return entry->second;
}
