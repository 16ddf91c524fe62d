/*
 * Connects text commands and battle code to the figures of the overworld. The commands look
 * figures up by `char_id` and write their public fields, and the figures act on these in their own
 * steps. A command with a missing or unfit argument does nothing.
 */
#include "frontend/overworld/overworld_hooks.h"

#include "battle/encounter/player_figure.h"
#include "frontend/overworld/char_player.h"
#include "frontend/overworld/scenery.h"
#include "frontend/windows/ui_dialog.h"
#include "platform/host/runtime.h"
#include "platform/scene/instances.h"
#include "text/commands/typer_commands.h"
#include "text/text_hooks.h"

namespace {

template <class Action>
void for_figures(double char_id, Action act) {
  // Several figures may share an id, and all of them act. The id stays a `double`, so 1.5 matches
  // no figure instead of being cut to 1.
  for (char_base& figure : all<char_base>()) {
    if (figure.char_id == char_id) act(figure);
  }
}

std::optional<Facing> facing_in(const Arguments& arguments, std::size_t index) {
  const auto degrees = arguments.number(index);
  // An angle such as 45 gives nothing, just like a missing one.
  return degrees ? facing_of(*degrees) : std::nullopt;
}

/// {char_dir ID DIRECTION}
void turn_figures(text_typer&, const Arguments& arguments) {
  const auto id = arguments.number(0);
  const auto facing = facing_in(arguments, 1);
  if (id && facing) for_figures(*id, [&](char_base& figure) { figure.dir = *facing; });
}

/// {char_move ID DIRECTION FRAMES}
void walk_figures(text_typer&, const Arguments& arguments) {
  // The count replaces what was left of an earlier walk that way. {char_move 0 90 30} sends the
  // player up for 30 frames, which is 60 pixels at the default speed of 2 if no wall is met, and
  // does so even while input is frozen.
  const auto id = arguments.number(0);
  const auto way = facing_in(arguments, 1);
  const auto frames = arguments.whole(2);
  if (id && way && frames)
    for_figures(*id, [&](char_base& figure) { figure.move[*way] = *frames; });
}

/// {char_player_moveable 0 or 1}
void hold_or_free_player(text_typer&, const Arguments& arguments) {
  // Sets the general switch only, so a player freed here is still held by any other blocker that
  // is down.
  if (const auto moveable = arguments.number(0)) the<char_player>().moveable = *moveable > 0.5;
}

void set_talking(int char_id, bool talking) {
  for_figures(char_id, [&](char_base& figure) { figure.talking = talking; });
}

}  // namespace

void connect_overworld() {
  typer_commands().add("char_dir", turn_figures);
  typer_commands().add("char_move", walk_figures);
  typer_commands().add("char_player_moveable", hold_or_free_player);
  text_hooks().set_figure_talking = set_talking;
  text_hooks().open_dialog_window = ui_dialog::open;
  // The encounter holds and frees the player by a blocker of its own, so freeing them leaves other
  // freezes in place. `find` answers null when there is no player.
  registry<PlayerFigure>() = {
      .find = []() -> Instance* { return first<char_player>(); },
      .set_moveable = [](bool moveable) { the<char_player>()._moveable_encounter = moveable; },
      .exclaim = [](Vec2 at, int frames) { create<exclamation>(at.x, at.y).time = frames; },
  };
}
