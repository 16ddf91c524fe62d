/*
 * Advances a 64-bit state by a fixed step, scrambles it, and scales the result to the range asked
 * for.
 */
#include "platform/base/random.h"

#include <utility>

std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15U;
  mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9U;
  mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EBU;
  return mixed ^ mixed >> 31;
}

double Random::real(double from, double to) {
  // The top 53 bits fit a double exactly, so the fraction stays below 1.
  const double fraction = static_cast<double>(next() >> 11) * 0x1p-53;
  return from + (to - from) * fraction;
}

int Random::integer(int from, int to) {
  if (to < from) std::swap(from, to);
  // Counted in 64 bits, because the full int range has 2^32 choices.
  const auto choices = static_cast<std::uint64_t>(std::int64_t{to} - from + 1);
  return static_cast<int>(from + static_cast<std::int64_t>(next() % choices));
}
