// The rows with which every command table starts.
#pragma once

#include <optional>
#include <span>

#include "platform/assets/asset.h"
#include "text/commands/typer_commands.h"
#include "text/text_typer.h"

/// Pacing, pages, macros and choices.
void add_flow_commands(TyperCommands& commands);
/// Fonts, layout, colours and effects.
void add_style_commands(TyperCommands& commands);
/// Voices, sounds, portraits and linked figures.
void add_speaker_commands(TyperCommands& commands);

/// A command that stores its number in each of the fields.
template <class... Fields>
TyperCommands::Command sets_number(Fields... fields) {
  return [=](text_typer& typer, const Arguments& arguments) {
    if (const auto number = arguments.number(0)) ((typer.*fields = *number), ...);
  };
}

/// A command that stores a whole number in an int or an enum.
template <class T>
TyperCommands::Command sets_whole(T text_typer::*field, int from = std::numeric_limits<int>::min(),
                                  int to = std::numeric_limits<int>::max()) {
  return [=](text_typer& typer, const Arguments& arguments) {
    if (const auto whole = arguments.whole(0, from, to)) typer.*field = static_cast<T>(*whole);
  };
}

inline TyperCommands::Command sets_switch(bool text_typer::*field) {
  return [=](text_typer& typer, const Arguments& arguments) {
    if (const auto on = arguments.boolean(0)) typer.*field = *on;
  };
}

/// The asset that the first argument names, by its name or by its place in the catalog.
template <class Info>
Asset<Info> named_asset(std::span<const Asset<Info>> assets, const Arguments& arguments) {
  if (const auto name = arguments.string(0)) return find_asset(assets, *name);
  const auto index = arguments.whole(0, 0, static_cast<int>(assets.size()) - 1);
  return index ? assets[*index] : Asset<Info>{};
}
