/*
 * Maps command names to functions that act on a typer, starting with the built-in rows.
 */
#include "text/commands/typer_commands.h"

#include <utility>

#include "platform/host/runtime.h"
#include "text/commands/built_in_commands.h"
#include "text/scripts/script_table.h"

TyperCommands::TyperCommands() {
  add_flow_commands(*this);
  add_style_commands(*this);
  add_speaker_commands(*this);
  add("script", [](text_typer&, const Arguments& arguments) { typer_scripts().call(arguments); });
}

void TyperCommands::add(std::string name, Command command) {
  // Assigning through the index lets a later row replace a built-in one, where `insert` would keep
  // the old.
  commands_[std::move(name)] = std::move(command);
}

void TyperCommands::run(text_typer& typer, std::string_view name,
                        const Arguments& arguments) const {
  // The transparent comparison of the map finds a `string_view` without making a string.
  if (const auto row = commands_.find(name); row != commands_.end()) row->second(typer, arguments);
}

TyperCommands& typer_commands() { return registry<TyperCommands>(); }
