#pragma once

#include <cstdint>
#include <initializer_list>

/// A seeded generator (SplitMix64) that gives the same numbers with every standard library.
///
/// C++ leaves the order of a call's arguments open, so draw twice in one expression only inside
/// braces, where the order is fixed.
class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : state_(seed) {}

  void seed(std::uint32_t seed) { state_ = seed; }

  /// From `from` up to, but not including, `to`.
  double real(double from, double to);
  /// Both ends included, in either order.
  int integer(int from, int to);
  bool coin_flip() { return integer(0, 1) == 1; }

  template <class T>
  T choose(std::initializer_list<T> options) {
    return options.begin()[integer(0, static_cast<int>(options.size()) - 1)];
  }

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

/// The running game's generator.
Random& rng();
