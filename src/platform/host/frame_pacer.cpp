/*
 * Moves a due time on by one period a frame, and counts frames over spans of at least a second.
 */
#include "platform/host/frame_pacer.h"

#include <algorithm>

#include "platform/base/number.h"

using namespace std::chrono_literals;

FramePacer::Clock::time_point FramePacer::frame_done(Clock::time_point now, int frames_per_second) {
  const Clock::duration period = Clock::duration(1s) / frames_per_second;
  due_ += period;
  // With a period of 20 ms and a frame due at 100, one done at 115 still answers 100; one done at
  // 125 restarts the schedule there.
  if (now > due_ + period) due_ = now;
  measure(std::max(now, due_));
  return due_;
}

void FramePacer::measure(Clock::time_point frame_start) {
  ++frames_measured_;
  const std::chrono::duration<double> elapsed = frame_start - measuring_since_;
  if (elapsed < 1s) return;
  measured_speed_ = round_to_int(frames_measured_ / elapsed.count());
  measuring_since_ = frame_start;
  frames_measured_ = 0;
}
