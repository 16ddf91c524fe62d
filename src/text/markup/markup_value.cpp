/*
 * Gives typed access to a command's arguments, answering nothing instead of converting between
 * kinds.
 */
#include "text/markup/markup_value.h"

#include <algorithm>
#include <cmath>

namespace {

template <class T>
std::optional<T> as(const MarkupValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  return std::nullopt;
}

}  // namespace

const MarkupValue& Arguments::operator[](std::size_t index) const {
  // One shared empty value lets the operator return a valid reference for any index.
  static const MarkupValue missing;
  return index < values.size() ? values[index] : missing;
}

std::optional<double> Arguments::number(std::size_t index) const {
  const auto value = as<double>((*this)[index]);
  if (!value) return std::nullopt;
  return std::clamp(*value, -largest_number, largest_number);
}

std::optional<int> Arguments::whole(std::size_t index, int from, int to) const {
  const auto value = number(index);
  // The range is checked before rounding: from 0 to 5, 4.2 gives 5 but 5.2 is refused. Since
  // number stays within 1e9 of 0, the cast fits an int.
  if (!value || *value < from || *value > to) return std::nullopt;
  return static_cast<int>(std::ceil(*value));
}

std::optional<std::string> Arguments::string(std::size_t index) const {
  return as<std::string>((*this)[index]);
}

std::optional<bool> Arguments::boolean(std::size_t index) const { return as<bool>((*this)[index]); }
