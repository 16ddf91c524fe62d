#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// What a command's argument or a macro holds. A bare word that is neither a macro nor a number is
/// `std::monostate`, which no command takes.
using MarkupValue = std::variant<std::monostate, double, std::string, bool>;

/// The tokens after a command's name. Each getter answers nothing for an argument that is missing
/// or of another kind.
struct Arguments {
  /// `number` stays within this on either side of 0, so that no position becomes infinite.
  static constexpr double largest_number = 1e9;

  std::vector<MarkupValue> values;

  std::size_t size() const { return values.size(); }
  const MarkupValue& operator[](std::size_t index) const;

  std::optional<double> number(std::size_t index) const;
  /// A number from `from` to `to`; a fraction is rounded up.
  std::optional<int> whole(std::size_t index, int from = std::numeric_limits<int>::min(),
                           int to = std::numeric_limits<int>::max()) const;
  std::optional<std::string> string(std::size_t index) const;
  std::optional<bool> boolean(std::size_t index) const;
};
