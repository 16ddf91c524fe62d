/*
 * Keeps scripts in a list and maps each name to its place there, so that markup can call them by
 * either. Rows are never removed, which keeps the numbers valid.
 */
#include "text/scripts/script_table.h"

#include <iterator>

#include "platform/host/runtime.h"
#include "text/scripts/built_in_scripts.h"

// This order fixes the built-in numbers: Flag_Set is 0, Item_Set 30 and BGM_Play 46.
ScriptTable::ScriptTable() {
  add_flag_and_player_scripts(*this);
  add_belongings_scripts(*this);
  add_service_scripts(*this);
  add_text_scripts(*this);
}

void ScriptTable::add_row(std::string name, Script script) {
  const auto [row, added] = numbers_.try_emplace(std::move(name), scripts_.size());
  if (added) {
    scripts_.push_back(std::move(script));
  } else {
    scripts_[row->second] = std::move(script);
  }
}

void ScriptTable::call(const Arguments& arguments) const {
  if (arguments.size() > 1 + most_arguments) return;
  std::optional<std::size_t> number;
  if (const auto name = arguments.string(0)) {
    if (const auto row = numbers_.find(*name); row != numbers_.end()) number = row->second;
  } else if (const auto place = arguments.whole(0, 0, static_cast<int>(std::ssize(scripts_)) - 1)) {
    number = *place;
  }
  // Having a number proves that there is a first argument, so stepping past it stays within the
  // list.
  if (number) scripts_[*number]({{std::next(arguments.values.begin()), arguments.values.end()}});
}

ScriptTable& typer_scripts() { return registry<ScriptTable>(); }
