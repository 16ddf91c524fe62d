#include "text/commands/typer_commands.h"

#include <utility>

#include "platform/host/runtime.h"
#include "text/closed_captions.h"
#include "text/commands/built_in_commands.h"
#include "text/dialog_queue.h"

namespace {

constexpr std::size_t most_script_arguments = 15;

void add_text_scripts(TyperCommands& commands) {
  commands.add_script("Dialog_Add", [](const Arguments& arguments) {
    Dialog_Add(arguments.string(0).value_or(""));
  });
  commands.add_script("Dialog_Clear", [](const Arguments&) { Dialog_Clear(); });
  commands.add_script("CC_Add", [](const Arguments& arguments) {
    CC_Add(markup_of(arguments[0]), arguments.whole(1).value_or(closed_captions::default_frames));
  });
}

}  // namespace

TyperCommands::TyperCommands() {
  add_flow_commands(*this);
  add_style_commands(*this);
  add_speaker_commands(*this);
  add("script", [this](text_typer&, const Arguments& arguments) { call_script(arguments); });
  add_text_scripts(*this);
}

void TyperCommands::add(std::string name, Command command) {
  commands_[std::move(name)] = std::move(command);
}

void TyperCommands::add_script(std::string name, Script script) {
  scripts_.push_back({std::move(name), std::move(script)});
}

void TyperCommands::run(text_typer& typer, std::string_view name,
                        const Arguments& arguments) const {
  if (const auto row = commands_.find(name); row != commands_.end()) row->second(typer, arguments);
}

void TyperCommands::call_script(const Arguments& arguments) const {
  if (arguments.size() > 1 + most_script_arguments) return;
  for (int number = 0; const NamedScript& script : scripts_) {
    if (arguments.string(0) == script.name || arguments.number(0) == number++) {
      script.call({{arguments.values.begin() + 1, arguments.values.end()}});
      return;
    }
  }
}

TyperCommands& typer_commands() { return registry<TyperCommands>(); }
