// The numbered fonts and voices that {font} and {voice} choose from.
#pragma once

#include <span>
#include <string_view>

#include "platform/assets/asset.h"

enum class FontGroup { dialog = 0, menu = 1, battle = 2 };
enum class VoiceGroup { silent = -1, quib = 0, typer = 1, brenox = 2 };

struct GroupFont {
  Font font;
  double space_x = 0;  ///< Unscaled pixels added after each letter.
};

struct GroupFonts {
  GroupFont letter;    ///< For code points below 128. It sets the height of a line.
  GroupFont wide;      ///< For all others.
  double space_y = 0;  ///< Unscaled pixels added between lines.

  /// The font that types one symbol of valid UTF-8.
  const GroupFont& of(std::string_view symbol) const { return symbol.size() > 1 ? wide : letter; }
};

GroupFonts fonts_of(FontGroup group);
std::span<const Sound> sounds_of(VoiceGroup group);
