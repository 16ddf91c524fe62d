#pragma once

#include <chrono>
#include <optional>

/// Says when each frame is due, and measures the rate that is really reached.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point start) : due_(start), measuring_since_(start) {}

  /// Answers when the next frame should start. A little lateness is made up for, so that the rate
  /// holds on average; the time of a stall is given up.
  Clock::time_point frame_done(Clock::time_point now, int frames_per_second);
  /// Over the last whole second; none during the first.
  std::optional<int> measured_speed() const { return measured_speed_; }

 private:
  void measure(Clock::time_point frame_start);

  Clock::time_point due_;
  Clock::time_point measuring_since_;
  int frames_measured_ = 0;
  std::optional<int> measured_speed_;
};
