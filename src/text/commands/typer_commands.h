// What each command in braces does. The typer's own rows are built in; whoever owns something
// that markup should reach adds a row at game start:
//
//   typer_commands().add("lamp", [](text_typer&, const Arguments& arguments) {
//     if (const auto glow = arguments.number(0)) the<lantern>().glow = *glow;
//   });
//
// The scripts that {script} calls have a table of their own (scripts/script_table.h).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "text/markup/markup_value.h"

class text_typer;

class TyperCommands {
 public:
  /// Does nothing when an argument is missing, of the wrong kind or out of range.
  using Command = std::function<void(text_typer&, const Arguments&)>;

  TyperCommands();
  TyperCommands(const TyperCommands&) = delete;

  /// Replaces an earlier row of that name.
  void add(std::string name, Command command);

  /// An unknown name does nothing.
  void run(text_typer& typer, std::string_view name, const Arguments& arguments) const;

 private:
  std::map<std::string, Command, std::less<>> commands_;
};

/// The table of this run.
TyperCommands& typer_commands();
