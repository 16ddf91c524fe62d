#pragma once

#include <algorithm>
#include <cmath>

/// Where the fight's music is, in beats. A script that follows the music inherits it, and reads
/// like any timeline: `if (on_beat(32)) flash_bloom();`.
class BeatClock {
 public:
  static constexpr double beats_per_minute = 112;

  double beats = 0;
  int whole_beat = 0;
  int last_beat = -1;  ///< The last one that has been acted on.
  double seconds = 0;

 protected:
  /// Both ends are included.
  struct Beats {
    int from;
    int to;
    int every = 1;
  };

  /// `lead_in` seconds of the track come before beat 0, and counting starts at `first_beat`.
  explicit BeatClock(double lead_in = 0, int first_beat = 0)
      : whole_beat(first_beat), last_beat(first_beat - 1), lead_in_(lead_in) {}

  /// The beats run one tick behind the time given.
  void tick(double now) {
    beats = beats_per_minute / 60 * (seconds - lead_in_);
    seconds = now;
    whole_beat = static_cast<int>(std::floor(beats));
  }

  // These hold from the tick that reaches a beat until `finish_beat`.
  bool on_beat(int beat) const { return on_beats({beat, beat}); }
  bool on_beats(Beats span) const {
    return whole_beat > last_beat && whole_beat >= span.from && whole_beat <= span.to &&
           (whole_beat - span.from) % span.every == 0;
  }
  void finish_beat() { last_beat = std::max(last_beat, whole_beat); }

 private:
  double lead_in_;
};
