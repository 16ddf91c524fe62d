/*
 * Turns a target and a name into references to the numbers that a tween writes. A global of that
 * name wins; otherwise a visitor applies the rule for the kind of target, such as an index for a
 * sequence or a cell for a grid. A name that does not fit the target leads to an empty result and
 * not to an error.
 */
#include "core/tween/bezier_slot.h"

#include <optional>

#include "core/globals.h"
#include "platform/scene/instances.h"
#include "platform/storage/encoding.h"

namespace {

using Slots = std::vector<NumberRef>;

std::string text_of(const SlotName& name) {
  const auto* text = std::get_if<std::string>(&name);
  return text ? *text : "";
}

// The text "2,3" is split at its first comma into column 2 and row 3. A part that is not a number
// gives no cell, and neither does a plain index.
std::optional<GridCell> cell_of(const SlotName& name) {
  if (const auto* cell = std::get_if<GridCell>(&name)) return *cell;
  const std::string text = text_of(name);
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return {};
  const auto column = parse_number(text.substr(0, comma));
  const auto row = parse_number(text.substr(comma + 1));
  if (!column || !row) return {};
  return GridCell{round_to_int(*column), round_to_int(*row)};
}

Slots entry_at(auto& sequence, const SlotName& name) {
  const int* index = std::get_if<int>(&name);
  if (!index || *index < 0 || *index >= std::ssize(sequence)) return {};
  return {NumberRef(sequence[*index])};
}

// Looks up with find, so that asking for an absent key does not add it to the map.
Slots entry_under(auto& map, const auto& key) {
  const auto found = map.find(key);
  return found == map.end() ? Slots{} : Slots{NumberRef(found->second)};
}

struct SlotFinder {
  const SlotName& name;

  Slots operator()(GlobalScope) const { return {}; }
  Slots operator()(NumberStruct& members) const { return entry_under(members, text_of(name)); }
  Slots operator()(NumberArray& array) const { return entry_at(array, name); }
  Slots operator()(NumberList& list) const { return entry_at(list, name); }
  Slots operator()(NumberMap& map) const { return entry_under(map, name); }

  Slots operator()(NumberGrid& grid) const {
    const auto cell = cell_of(name);
    if (!cell || cell->column < 0 || cell->column >= std::ssize(grid)) return {};
    // Only the row is left for entry_at to check, against the length of this one column, so
    // columns may differ in length.
    return entry_at(grid[cell->column], cell->row);
  }

  Slots operator()(const Ref<Instance>& instance) const {
    return {instance ? instance.get()->field(text_of(name)) : NumberRef()};
  }

  Slots operator()(ClassRef type) const {
    if (!type) return {};
    Slots slots;
    for (Instance& instance : all(*type)) slots.push_back(instance.field(text_of(name)));
    return slots;
  }

  // Unwraps a shared container and calls the overload for what it holds; a null pointer gives no
  // slots.
  template <class Container>
  Slots operator()(const std::shared_ptr<Container>& container) const {
    return container ? (*this)(*container) : Slots{};
  }
};

}  // namespace

std::vector<NumberRef> find_slots(const BezierTarget& target, const SlotName& name) {
  if (const NumberRef global_variable = find_global(text_of(name))) return {global_variable};
  Slots slots = std::visit(SlotFinder{name}, target);
  // With the null references gone, an empty result means that there is nothing to write, which
  // Bezier_Create relies on.
  std::erase(slots, NumberRef());
  return slots;
}
