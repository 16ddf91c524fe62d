// The places that a Bezier tween can write to.
#pragma once

#include <compare>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/tween/tween_by_name.h"

struct GridCell {
  int column = 0;
  int row = 0;

  auto operator<=>(const GridCell&) const = default;
};

/// A variable's or member's name, an index, a key, or a grid's cell (also as the text "2,3").
using SlotName = std::variant<std::string, int, GridCell>;

using NumberStruct = std::map<std::string, double>;
using NumberArray = std::vector<double>;
using NumberList = std::deque<double>;
using NumberMap = std::map<SlotName, double>;
using NumberGrid = std::vector<std::vector<double>>;  ///< By column, then row.

/// A tween shares the containers that it writes to, so they cannot go away under it.
using BezierTarget =
    std::variant<GlobalScope, std::shared_ptr<NumberStruct>, std::shared_ptr<NumberArray>,
                 Ref<Instance>, ClassRef, std::shared_ptr<NumberList>, std::shared_ptr<NumberMap>,
                 std::shared_ptr<NumberGrid>>;

/// The variables that the name picks out now: none, one, or one for each instance of a class. A
/// global of that name comes before anything in the target.
std::vector<NumberRef> find_slots(const BezierTarget& target, const SlotName& name);
