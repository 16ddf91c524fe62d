#pragma once

#include <memory>

#include "platform/audio/playhead.h"
#include "platform/audio/track.h"

/// An OpenAL source that follows one voice, and falls silent when it goes.
class Channel {
 public:
  Channel(const Channel&) = delete;
  virtual ~Channel();

  /// Called every frame.
  void follow(const Playhead& playhead);
  bool is_sounding() const;

 protected:
  Channel(const Track& track, bool loop);

  /// Stops, and makes ready to play from that time.
  virtual void cue(double seconds) = 0;
  /// The time that the device has reached.
  virtual double heard_position() const = 0;
  virtual void keep_fed() {}

  int source_value(int property) const;

  const Track& track_;
  const bool loop_;
  unsigned source_ = 0;

 private:
  bool has_strayed_from(const Playhead& playhead) const;

  bool has_begun_ = false;
};

/// Plays an OpenAL buffer that holds the whole track.
std::unique_ptr<Channel> open_effect_channel(const Track& track, bool loop, unsigned buffer);
/// Decodes the track as it goes. Null when the file can no longer be read.
std::unique_ptr<Channel> open_stream_channel(const Track& track, bool loop);
