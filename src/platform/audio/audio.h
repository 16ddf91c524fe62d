#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"

/// One playing of a sound. Ids are not reused, so that of a voice that has ended is harmless.
enum class Voice : int { none = -1 };

/// One voice, or a sound: its own settings and every voice that plays it.
struct SoundTarget {
  SoundTarget(Voice one) : voice(one) {}
  SoundTarget(Sound all) : sound(all) {}

  Voice voice = Voice::none;
  Sound sound;
};

struct PlayOptions {
  bool loop = false;
  /// When voices run out, the oldest of the lowest priority gives way.
  int priority = 0;
};

enum class AudioOutput {
  device,  ///< The sound card, or silence when there is none.
  silent,  ///< No device. The mix can still be recorded.
};

/// Every voice has a playhead that advances with the frames; the device only follows it.
class Audio {
 public:
  /// Throws StartupError for a missing or broken data file.
  Audio(const AssetCatalog& assets, const std::string& data_folder, AudioOutput output);
  ~Audio();

  Voice play(Sound sound, PlayOptions options = {});
  void stop(SoundTarget target);
  void pause(SoundTarget target);
  void resume(SoundTarget target);
  /// A paused voice counts as playing.
  bool is_playing(SoundTarget target) const;
  int voice_count(SoundTarget target) const;
  bool is_paused(SoundTarget target) const;

  /// A voice is heard at its own gain times its sound's, which also holds for later voices.
  void set_gain(SoundTarget target, double gain, double ramp_ms = 0);
  double gain(SoundTarget target) const;
  /// Likewise, the two pitches multiply.
  void set_pitch(SoundTarget target, double pitch);
  double pitch(SoundTarget target) const;
  /// Seconds into the track. A sound's own position is where its later voices start.
  void set_position(SoundTarget target, double seconds);
  double position(SoundTarget target) const;
  double length(Sound sound) const;

  void pause_all();
  void resume_all();
  void stop_all();
  void set_master_gain(double gain);

  /// Moves the playheads and ramps on by one frame.
  void advance(double seconds);
  /// Stops everything and forgets every gain, pitch and position.
  void reset();
  /// Saves the mix of a silent output from now until this object goes. False when it cannot.
  bool record(const std::string& wav_path);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Audio& audio();
