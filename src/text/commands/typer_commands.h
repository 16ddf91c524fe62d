// What each command in braces does. The typer's own rows are built in; whoever owns something
// that markup should reach adds a row at game start:
//
//   typer_commands().add("lamp", [](text_typer&, const Arguments& arguments) {
//     if (const auto glow = arguments.number(0)) the<lantern>().glow = *glow;
//   });
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text/markup/markup_value.h"

class text_typer;

class TyperCommands {
 public:
  /// Does nothing when an argument is missing, of the wrong kind or out of range.
  using Command = std::function<void(text_typer&, const Arguments&)>;
  /// Receives what follows its name in {script `name` ...}.
  using Script = std::function<void(const Arguments&)>;

  TyperCommands();
  TyperCommands(const TyperCommands&) = delete;

  /// Replaces an earlier row of that name.
  void add(std::string name, Command command);
  /// Markup may also call a script by its number: they count from 0 in the order of adding.
  void add_script(std::string name, Script script);

  /// An unknown name does nothing.
  void run(text_typer& typer, std::string_view name, const Arguments& arguments) const;

 private:
  struct NamedScript {
    std::string name;
    Script call;
  };

  void call_script(const Arguments& arguments) const;

  std::map<std::string, Command, std::less<>> commands_;
  std::vector<NamedScript> scripts_;
};

/// The table of this run.
TyperCommands& typer_commands();
