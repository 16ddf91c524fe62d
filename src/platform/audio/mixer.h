#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/channel.h"

/// The OpenAL device, which mixes the channels. There is one at a time, and it outlives them.
class Mixer {
 public:
  static constexpr int rate = 44100;
  /// The whole mix is turned down by this, so that loud moments seldom reach the limiter.
  static constexpr float headroom = 0.7F;

  /// Null when there is no sound card.
  static std::unique_ptr<Mixer> open_sound_card();
  /// A mixer that is heard only through `render`. Null when OpenAL cannot make one.
  static std::unique_ptr<Mixer> open_loopback();

  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// Null when the track cannot be played.
  std::unique_ptr<Channel> open_channel(const Track& track, bool loop);
  /// Takes the channel of a voice that has ended: the device is always a little behind.
  void let_ring_out(std::unique_ptr<Channel> channel);
  /// False once the sound card has been unplugged.
  bool is_connected() const;
  /// The next stretch of a loopback's mix, in stereo.
  std::vector<float> render(int moments);

 private:
  struct Device;
  explicit Mixer(std::unique_ptr<Device> device);
  static std::unique_ptr<Mixer> start(std::unique_ptr<Device> device, std::vector<int> attributes);

  unsigned buffer_of(const Track& track);

  std::unique_ptr<Device> device_;
  std::map<const Track*, unsigned> buffers_;
  std::vector<std::unique_ptr<Channel>> ringing_out_;
};
