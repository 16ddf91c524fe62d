/*
 * Makes one OpenAL source keep up with a voice's playhead. Each frame `follow` sets gain and pitch
 * and, unless the voice is paused, cues the source if it has not begun or has drifted too far,
 * feeds it, and starts it if it is waiting. The effect channel here plays a whole buffer, and
 * supplies the cueing and the position that the base class compares.
 */
#include "platform/audio/channel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace {

/// A device reports its place in steps of 20 ms or more, and each jump is heard as a click.
constexpr double tolerated_drift = 0.075;
constexpr float loudest_gain = 16;

class EffectChannel final : public Channel {
 public:
  EffectChannel(const Track& track, bool loop, ALuint buffer) : Channel(track, loop) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source_, AL_LOOPING, loop);
  }

 private:
  void cue(double seconds) override {
    alSourceRewind(source_);
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(seconds * track_.rate));
  }

  double heard_position() const override {
    // A stopped source reports offset 0, which would look like a jump back to the start.
    if (source_value(AL_SOURCE_STATE) == AL_STOPPED) return track_.length();
    return static_cast<double>(source_value(AL_SAMPLE_OFFSET)) / track_.rate;
  }
};

}  // namespace

Channel::Channel(const Track& track, bool loop) : track_(track), loop_(loop) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(source_, AL_MAX_GAIN, loudest_gain);
}

Channel::~Channel() { alDeleteSources(1, &source_); }

void Channel::follow(const Playhead& playhead) {
  alSourcef(source_, AL_GAIN, static_cast<float>(std::min<double>(playhead.gain, loudest_gain)));
  alSourcef(source_, AL_PITCH, static_cast<float>(playhead.pitch));
  if (playhead.paused) {
    alSourcePause(source_);
    // `was_moved` comes only once, so the move is remembered by cueing again on resume.
    if (playhead.was_moved) has_begun_ = false;
    return;
  }
  if (!has_begun_ || has_strayed_from(playhead)) cue(playhead.position);
  has_begun_ = true;
  keep_fed();
  const ALint state = source_value(AL_SOURCE_STATE);
  // A stopped source is left alone, or an effect that finished just before its playhead would
  // start again.
  if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(source_);
}

bool Channel::is_sounding() const { return source_value(AL_SOURCE_STATE) == AL_PLAYING; }

bool Channel::has_strayed_from(const Playhead& playhead) const {
  // Music keeps time with the frames. An effect that ran ahead during a stall would only stutter
  // if it were taken back.
  if (!track_.streamed && !playhead.was_moved) return false;
  double drift = heard_position() - playhead.position;
  // Takes the short way round the loop: heard at 9.99 s of 10 with the playhead at 0.01, the drift
  // is -0.02 and not 9.98.
  if (loop_) drift = std::remainder(drift, track_.length());
  return std::abs(drift) > tolerated_drift * std::max(1.0, playhead.pitch);
}

int Channel::source_value(int property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

std::unique_ptr<Channel> open_effect_channel(const Track& track, bool loop, unsigned buffer) {
  return std::make_unique<EffectChannel>(track, loop, buffer);
}
