#pragma once

#include <chrono>

/// The recorded winning run at full effects, without video and with it.
void measure_fight();
void measure_drawn_fight();
/// Moving, turned sprites, from 3,000 to 30,000.
void measure_sprites();
/// Stepping many tweens, and finding one instance's among them.
void measure_tweens();

/// The mean time of one call, in milliseconds.
double mean_ms(int calls, auto work) {
  const auto start = std::chrono::steady_clock::now();
  for (int call = 0; call < calls; ++call) work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
             .count() /
         calls;
}
