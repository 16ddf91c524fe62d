/*
 * Adds the commands that govern how text flows. Simple rows store a checked number or switch in a
 * field of the typer, and the others call the typer or the macro helpers. {insert} and {if} work
 * out a piece of markup and hand it back to the typer through `insert`.
 */
#include "text/commands/built_in_commands.h"

namespace {

// The lower bound drops negative counts. Text that is being skipped or shown at once does not
// wait, so the command is ignored there.
void start_sleep(text_typer& typer, const Arguments& arguments) {
  const auto frames = arguments.whole(0, 0);
  if (frames && !typer._skipping && !typer._instant) typer._sleep = *frames;
}

/// {choice 0} and {choice 1} mark where the labels start; {choice `NAME`} or {choice} then asks.
void mark_or_open_choice(text_typer& typer, const Arguments& arguments) {
  const auto option = arguments.number(0);
  if (option == 0 || option == 1) {
    typer._choice_spots[option == 0 ? 0 : 1] = typer.spot_before_pen();
  } else if (arguments.size() == 0 || arguments.string(0)) {
    // {choice} without a name asks as well, with an empty macro name. A number other than 0 and 1
    // neither marks a label nor asks.
    typer._choice_macro = arguments.string(0).value_or("");
    typer._choice = 0;
  }
}

}  // namespace

void add_flow_commands(TyperCommands& commands) {
  // The bound of 0 makes a negative speed leave the old one in place.
  commands.add("speed", sets_whole(&text_typer::_speed, 0));
  commands.add("sleep", start_sleep);
  commands.add("instant", sets_switch(&text_typer::_instant));
  commands.add("skippable", sets_switch(&text_typer::_skippable));
  commands.add("skip_space", sets_switch(&text_typer::_skip_space));
  commands.add("pause", [](text_typer& typer, const Arguments&) { typer.pause(); });
  commands.add("clear", [](text_typer& typer, const Arguments&) { typer.clear_page(); });
  commands.add("end", [](text_typer& typer, const Arguments&) { typer.destroy(); });

  commands.add("define", [](text_typer& typer, const Arguments& arguments) {
    store_macro(typer._map_macro, arguments);
  });
  commands.add("undefine", [](text_typer& typer, const Arguments& arguments) {
    remove_macro(typer._map_macro, arguments);
  });
  commands.add("insert", [](text_typer& typer, const Arguments& arguments) {
    typer.insert(markup_of(arguments[0]));
  });
  commands.add("if", [](text_typer& typer, const Arguments& arguments) {
    typer.insert(chosen_branch(arguments));
  });
  commands.add("choice", mark_or_open_choice);
}
