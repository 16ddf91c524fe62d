#pragma once

#include <climits>

#include "platform/scene/define_class.h"

/// A stretch of a turn's clock, both ends included.
struct FrameSpan {
  int from = 0;
  int to = INT_MAX;
};

/// The base of every enemy attack. An enemy creates one when the preparation begins; it then hears
/// of each stage just after the enemies do.
///
///   void battle_turn_hail::run_timeline() {
///     if (every(10, {.from = 20, .to = 300})) drop_stone();
///     if (at(360)) Battle_EndTurn();
///   }
class battle_turn : public Instance {
  INSTANCE_CLASS(battle_turn, Instance);

  bool start = false;  ///< The clock runs while this is set.
  int time = 0;

  /// Counts a frame and runs the timeline, while the clock runs.
  void on_step() override;

  /// The moment for the speech bubble, the arena's size and the kind of soul.
  virtual void on_preparation() {}
  virtual void on_preparation_ended() {}
  /// Starts the clock, and leaves it to the turn to call `Battle_EndTurn`.
  virtual void on_turn_started();
  /// Destroys the turn and makes the soul red again. An override calls this too.
  virtual void on_turn_ended();

 protected:
  /// Runs once for each frame of the clock; in the first, `time` is 1.
  virtual void run_timeline() {}

  bool at(int frame) const { return time == frame; }
  bool during(FrameSpan span) const { return time >= span.from && time <= span.to; }
  /// At the span's first frame and every `period` frames from there.
  bool every(int period, FrameSpan span = {}) const {
    return during(span) && (time - span.from) % period == 0;
  }
};

bool Battle_IsTurnValid(ClassRef type);
bool Battle_IsTurnValid(const Instance& instance);
