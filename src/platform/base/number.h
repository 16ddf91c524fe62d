// Reading and writing any numeric, boolean, colour or enum variable as a real number.
#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

/// The nearest int. Safe for any input: the ends of the range hold, and NaN gives 0.
inline int round_to_int(double value) {
  using limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  if (value <= limits::min()) return limits::min();
  if (value >= limits::max()) return limits::max();
  return static_cast<int>(std::lround(value));
}

/// The sum of two whole numbers, held at the ends of the range.
inline int whole_sum(int value, int amount) {
  return round_to_int(static_cast<double>(value) + amount);
}

/// A number as a `T`. Whole numbers round to the nearest, and a number above 0.5 is true.
template <class T>
auto number_as(double value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value > 0.5;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<T>(round_to_int(value));
  } else {
    return value;
  }
}

/// Points at a variable of any numeric type. Two are equal when they point at the same variable.
class NumberRef {
 public:
  NumberRef() = default;

  template <class T>
  requires(!std::is_same_v<std::remove_const_t<T>, NumberRef>) explicit NumberRef(T& variable)
      : address_(&variable),
        get_([](const void* at) { return static_cast<double>(*static_cast<const T*>(at)); }),
        set_([](void* at, double value) { *static_cast<T*>(at) = number_as<T>(value); }) {}

  double get() const { return get_(address_); }
  void set(double value) const { set_(address_, value); }

  explicit operator bool() const { return address_ != nullptr; }
  bool operator==(const NumberRef& other) const { return address_ == other.address_; }

 private:
  void* address_ = nullptr;
  double (*get_)(const void*) = nullptr;
  void (*set_)(void*, double) = nullptr;
};
