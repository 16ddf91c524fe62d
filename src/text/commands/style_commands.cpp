/*
 * Adds the commands that set how text looks. Most rows name a field of the typer and leave
 * checking and storing to the shared `sets_` helpers; colours and sprites need functions of their
 * own. {color} picks a ready-made gradient with its shadow by name, while the commands for text,
 * shadow and outline colours set the corners directly.
 */
#include "platform/host/runtime.h"
#include "text/color_names.h"
#include "text/commands/built_in_commands.h"

namespace {

/// What {color} makes of a name: the text's colour from top to bottom, and a shadow to match.
struct ColorPreset {
  // The key by which `apply_color_preset` finds the row; the other three are what it stores.
  Color named;
  Color top;
  Color bottom;
  Color shadow;
};

// A colour without a row here, such as orange, leaves the text and shadow corners as they were.
constexpr ColorPreset color_presets[] = {
    {Color::white, Color::white, Color::white, rgb(127, 127, 127)},
    {Color::yellow, rgb(255, 255, 224), Color::yellow, rgb(76, 76, 0)},
    {Color::red, Color::red, rgb(96, 0, 0), rgb(76, 0, 0)},
    {Color::black, Color::black, Color::black, Color::black},
};

// An unknown name comes back from the lookup as white and so gets the white preset. An argument
// that is not a name changes nothing.
void apply_color_preset(text_typer& typer, const Arguments& arguments) {
  const auto name = arguments.string(0);
  if (!name) return;
  const Color named = GetColorFromString(*name);
  // Set before the search, so that any other name ends the rainbow, even one without a preset. The
  // rainbow itself matches no row and keeps the corners.
  typer._rainbow = named == rainbow_code;
  for (const ColorPreset& preset : color_presets) {
    if (preset.named != named) continue;
    // The corners run top pair first, then bottom pair, which gives a gradient from top to bottom.
    typer._color_text = {preset.top, preset.top, preset.bottom, preset.bottom};
    typer._color_shadow = all_corners(preset.shadow);
  }
}

// Takes a name or a number. Of a number only the low 24 bits count, so 0x1FF0000 becomes 0xFF0000.
// An argument that is neither gives white.
Color color_at(const Arguments& arguments, std::size_t index) {
  if (const auto name = arguments.string(index)) return GetColorFromString(*name);
  if (const auto value = arguments.whole(index)) return Color{*value & 0xFFFFFF};
  return Color::white;
}

/// A command that takes one colour for all corners, or one for each.
TyperCommands::Command sets_corners(CornerColors text_typer::*field) {
  return [field](text_typer& typer, const Arguments& arguments) {
    CornerColors& corners = typer.*field;
    // Any other count is ignored. That includes none at all, which would make the remainder below
    // divide by zero.
    if (arguments.size() != 1 && arguments.size() != corners.size()) return;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
      // With one argument the remainder is 0 for every corner, so all share it; with one for each,
      // it is the corner's own index.
      corners[corner] = color_at(arguments, corner % arguments.size());
    }
  };
}

// An unknown sprite types nothing, and a missing second argument counts as 0.
void type_sprite(text_typer& typer, const Arguments& arguments) {
  if (const Sprite sprite = named_asset(runtime().assets().sprites, arguments)) {
    typer.type_sprite(sprite, arguments.number(1).value_or(0));
  }
}

}  // namespace

void add_style_commands(TyperCommands& commands) {
  commands.add("font", sets_whole(&text_typer::_font, 0, static_cast<int>(FontGroup::battle)));
  // One number goes to both axes; the two rows below set them singly.
  commands.add("scale", sets_number(&text_typer::_scale_x, &text_typer::_scale_y));
  commands.add("scale_x", sets_number(&text_typer::_scale_x));
  commands.add("scale_y", sets_number(&text_typer::_scale_y));
  commands.add("space_x", sets_number(&text_typer::_space_x));
  commands.add("space_y", sets_number(&text_typer::_space_y));
  commands.add("angle", sets_number(&text_typer::_angle));
  commands.add("sprite", type_sprite);

  commands.add("depth", sets_number(&text_typer::depth));
  commands.add("gui", sets_switch(&text_typer::_gui));
  commands.add("surface", sets_whole(&text_typer::_surface_target));

  commands.add("shadow", sets_switch(&text_typer::_shadow));
  commands.add("shadow_pos", sets_number(&text_typer::_shadow_x, &text_typer::_shadow_y));
  commands.add("shadow_x", sets_number(&text_typer::_shadow_x));
  commands.add("shadow_y", sets_number(&text_typer::_shadow_y));
  commands.add("outline", sets_switch(&text_typer::_outline));
  commands.add("effect", sets_whole(&text_typer::_effect, static_cast<int>(TextEffect::none)));

  commands.add("alpha", sets_number(&text_typer::_alpha));
  commands.add("alpha_text", sets_number(&text_typer::_alpha_text));
  // A second name for {alpha_text}: both write the same field.
  commands.add("headd", sets_number(&text_typer::_alpha_text));
  commands.add("alpha_shadow", sets_number(&text_typer::_alpha_shadow));
  commands.add("alpha_outline", sets_number(&text_typer::_alpha_outline));

  commands.add("color", apply_color_preset);
  commands.add("color_text", sets_corners(&text_typer::_color_text));
  commands.add("color_shadow", sets_corners(&text_typer::_color_shadow));
  commands.add("color_outline", sets_corners(&text_typer::_color_outline));
}
