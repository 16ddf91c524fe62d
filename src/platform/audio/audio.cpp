/*
 * Keeps the playing voices as plain numbers, and makes an optional OpenAL mixer follow them.
 * `play` adds a voice with its playhead at the sound's start position; `advance`, called once a
 * frame, first passes the playheads to their channels, then records that frame, then moves gains
 * and playheads on and drops the voices that have ended. Since no position is read back from the
 * device, the game sees the same positions and endings with or without a sound card.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/recording.h"

namespace {

constexpr std::size_t most_voices = 128;
constexpr double highest_gain = 1000;
constexpr double lowest_pitch = 1.0 / 256;
constexpr double highest_pitch = 256;
/// Frames that add up to a track's length, or a ramp's, end it despite their rounding.
constexpr double time_tolerance = 1e-9;

/// Unlike std::clamp, never lets a NaN through.
double limited(double value, double low, double high) {
  return value > low ? std::min(value, high) : low;
}

class Gain {
 public:
  double value() const { return value_; }

  // With no time to ramp over, the zero step below lands on the target at once; otherwise it
  // leaves the value as it is until the next frame.
  void ramp_to(double target, double seconds) {
    target_ = target;
    seconds_left_ = seconds;
    advance(0);
  }

  void advance(double seconds) {
    if (seconds_left_ > seconds + time_tolerance) {
      // Covers the same share of the remaining way as this step takes of the remaining time, which
      // makes a straight line. From 1 to 0 in 1 s, steps of 0.25 s give 0.75, then 0.75 - 0.75 *
      // 0.25 / 0.75 = 0.5.
      value_ += (target_ - value_) * seconds / seconds_left_;
      seconds_left_ -= seconds;
    } else {
      value_ = target_;
      seconds_left_ = 0;
    }
  }

 private:
  double value_ = 1;
  double target_ = 1;
  double seconds_left_ = 0;
};

/// What a voice and a sound each have of their own.
struct Controls {
  Gain gain;
  double pitch = 1;
  double position = 0;
  bool was_moved = false;
};

struct LoadedSound {
  Track track;
  Controls controls = {};
};

struct PlayingVoice {
  Voice id;
  LoadedSound* sound;
  PlayOptions options;
  Controls controls = {};
  bool paused = false;
  /// Null while nothing is there to be heard on.
  std::unique_ptr<Channel> channel = {};

  double pitch() const {
    return limited(controls.pitch * sound->controls.pitch, lowest_pitch, highest_pitch);
  }

  bool has_ended() const {
    return !options.loop && controls.position >= sound->track.length() - time_tolerance;
  }

  void advance(double seconds) {
    controls.gain.advance(seconds);
    if (!paused) controls.position += seconds * pitch();
    // Keeps the overshoot, so that a loop stays in time: 10.01 s into a 10 s track becomes 0.01 s.
    if (options.loop) controls.position = std::fmod(controls.position, sound->track.length());
  }
};

}  // namespace

struct Audio::State {
  AudioOutput output;
  // Voices point into this list, and the mixer's buffers are keyed by the addresses of its tracks,
  // so it must not grow once the constructor has filled it.
  std::vector<LoadedSound> sounds;
  // Declared before the voices so that it is destroyed after them: a channel needs the OpenAL
  // context until it has deleted its source.
  std::unique_ptr<Mixer> mixer;
  std::optional<Recording> recording;
  /// The oldest first.
  std::vector<PlayingVoice> voices;
  int next_id = 0;
  double master_gain = 1;

  LoadedSound* find(Sound sound) {
    return sound && sound->index < std::ssize(sounds) ? &sounds[sound->index] : nullptr;
  }

  // A sound target yields the sound's own settings, a voice target the voice's, or null once that
  // voice has ended. `Voice::none` matches nothing, since ids count up from 0.
  Controls* controls_of(SoundTarget target) {
    if (LoadedSound* const sound = find(target.sound)) return &sound->controls;
    const auto voice = std::ranges::find(voices, target.voice, &PlayingVoice::id);
    return voice == voices.end() ? nullptr : &voice->controls;
  }

  bool belongs_to(const PlayingVoice& voice, SoundTarget target) {
    // A voice target carries an empty sound, for which `find` gives null, and no voice has a null
    // sound, so the second test holds for sound targets alone.
    return voice.id == target.voice || voice.sound == find(target.sound);
  }

  void set_paused(SoundTarget target, bool paused) {
    for (PlayingVoice& voice : voices) {
      if (belongs_to(voice, target)) voice.paused = paused;
    }
  }

  /// False when every voice outranks the newcomer.
  bool make_room(int priority) {
    if (voices.size() < most_voices) return true;
    // The first of equals is found, and voices are kept in order of age, so the oldest goes. With
    // 128 voices and 5 as their lowest priority, a newcomer of 5 replaces the oldest 5, and one of
    // 4 is refused.
    const auto weakest = std::ranges::min_element(
        voices, {}, [](const PlayingVoice& voice) { return voice.options.priority; });
    if (weakest->options.priority > priority) return false;
    voices.erase(weakest);
    return true;
  }

  void open_channel(PlayingVoice& voice) {
    if (mixer) voice.channel = mixer->open_channel(voice.sound->track, voice.options.loop);
  }

  void lead_channels() {
    for (PlayingVoice& voice : voices) {
      if (!voice.channel || voice.has_ended()) continue;
      Controls& own = voice.controls;
      // A move is reported once and then cleared, or an effect would be taken back to its playhead
      // whenever the two drifted apart.
      voice.channel->follow(
          {.position = own.position,
           .gain = own.gain.value() * voice.sound->controls.gain.value() * master_gain,
           .pitch = voice.pitch(),
           .paused = voice.paused,
           .was_moved = std::exchange(own.was_moved, false)});
    }
  }

  void record(double seconds) {
    recording->append(*mixer, seconds);
    if (recording->is_good()) return;
    std::fputs("The sound recording could not be written, and ends here.\n", stderr);
    recording.reset();
  }

  void advance_playheads(double seconds) {
    for (LoadedSound& sound : sounds) sound.controls.gain.advance(seconds);
    for (PlayingVoice& voice : voices) {
      // One that the game has moved to its end is cut off; only a natural end rings out.
      if (voice.has_ended()) continue;
      voice.advance(seconds);
      if (voice.has_ended() && voice.channel) mixer->let_ring_out(std::move(voice.channel));
    }
    std::erase_if(voices, [](const PlayingVoice& voice) { return voice.has_ended(); });
  }
};

Audio::Audio(const AssetCatalog& assets, const std::string& data_folder, AudioOutput output)
    : state_(std::make_unique<State>(output)) {
  for (const Sound sound : assets.sounds)
    state_->sounds.push_back({load_track(sound, data_folder)});
  if (output == AudioOutput::silent) return;
  state_->mixer = Mixer::open_sound_card();
  if (!state_->mixer)
    std::fputs("No sound device was found, so the game will be silent.\n", stderr);
}

Audio::~Audio() = default;

Voice Audio::play(Sound sound, PlayOptions options) {
  LoadedSound* const loaded = state_->find(sound);
  if (!loaded || !state_->make_room(options.priority)) return Voice::none;
  PlayingVoice voice{.id = Voice{state_->next_id++}, .sound = loaded, .options = options};
  // Only the position is copied. The sound's gain and pitch are multiplied in each frame, so
  // changing them later also reaches this voice.
  voice.controls.position = loaded->controls.position;
  state_->open_channel(voice);
  return state_->voices.emplace_back(std::move(voice)).id;
}

void Audio::stop(SoundTarget target) {
  std::erase_if(state_->voices,
                [&](const PlayingVoice& voice) { return state_->belongs_to(voice, target); });
}

void Audio::pause(SoundTarget target) { state_->set_paused(target, true); }
void Audio::resume(SoundTarget target) { state_->set_paused(target, false); }

bool Audio::is_playing(SoundTarget target) const { return voice_count(target) > 0; }

int Audio::voice_count(SoundTarget target) const {
  return static_cast<int>(std::ranges::count_if(state_->voices, [&](const PlayingVoice& voice) {
    return state_->belongs_to(voice, target);
  }));
}

bool Audio::is_paused(SoundTarget target) const {
  return std::ranges::any_of(state_->voices, [&](const PlayingVoice& voice) {
    return voice.paused && state_->belongs_to(voice, target);
  });
}

void Audio::set_gain(SoundTarget target, double gain, double ramp_ms) {
  if (Controls* const controls = state_->controls_of(target)) {
    controls->gain.ramp_to(limited(gain, 0, highest_gain), ramp_ms / 1000);
  }
}

double Audio::gain(SoundTarget target) const {
  const Controls* const controls = state_->controls_of(target);
  return controls ? controls->gain.value() : 0;
}

void Audio::set_pitch(SoundTarget target, double pitch) {
  if (Controls* const controls = state_->controls_of(target)) {
    controls->pitch = limited(pitch, lowest_pitch, highest_pitch);
  }
}

double Audio::pitch(SoundTarget target) const {
  const Controls* const controls = state_->controls_of(target);
  return controls ? controls->pitch : 1;
}

void Audio::set_position(SoundTarget target, double seconds) {
  if (LoadedSound* const sound = state_->find(target.sound)) {
    sound->controls.position = limited(seconds, 0, sound->track.length());
  }
  // A sound target holds `Voice::none`, so the voices already playing that sound stay where they
  // are.
  for (PlayingVoice& voice : state_->voices) {
    if (voice.id != target.voice) continue;
    voice.controls.position = limited(seconds, 0, voice.sound->track.length());
    voice.controls.was_moved = true;
    voice.advance(0);  // A loop's end is its start.
  }
}

double Audio::position(SoundTarget target) const {
  const Controls* const controls = state_->controls_of(target);
  return controls ? controls->position : 0;
}

double Audio::length(Sound sound) const {
  const LoadedSound* const loaded = state_->find(sound);
  return loaded ? loaded->track.length() : 0;
}

void Audio::pause_all() {
  for (PlayingVoice& voice : state_->voices) voice.paused = true;
}

// Also wakes voices that were paused one by one, as both kinds of pause share one flag.
void Audio::resume_all() {
  for (PlayingVoice& voice : state_->voices) voice.paused = false;
}

void Audio::stop_all() { state_->voices.clear(); }

void Audio::set_master_gain(double gain) { state_->master_gain = limited(gain, 0, highest_gain); }

void Audio::advance(double seconds) {
  if (state_->mixer && state_->mixer->is_connected()) state_->lead_channels();
  if (state_->recording) state_->record(seconds);
  state_->advance_playheads(seconds);
}

// `next_id` runs on, so an id from before the reset cannot match a new voice.
void Audio::reset() {
  stop_all();
  for (LoadedSound& sound : state_->sounds) sound.controls = {};
  state_->master_gain = 1;
}

bool Audio::record(const std::string& wav_path) {
  if (state_->output != AudioOutput::silent) return false;
  if (!state_->mixer) {
    state_->mixer = Mixer::open_loopback();
    // Voices that started without a mixer get their channel now, and their first unpaused `follow`
    // cues it to where the playhead already is.
    for (PlayingVoice& voice : state_->voices) state_->open_channel(voice);
  }
  if (!state_->mixer) return false;
  if (!state_->recording.emplace(wav_path).is_good()) state_->recording.reset();
  return state_->recording.has_value();
}
