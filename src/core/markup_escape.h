// Putting a text that may hold anything, such as the player's name, into the typer's markup.
#pragma once

#include <string>
#include <string_view>

/// Markup that types `text` exactly as it stands. Broken UTF-8 becomes U+FFFD.
std::string escape_markup(std::string_view text);

/// The `define` command after which `{insert MACRO}` types `text` exactly as it stands.
std::string define_macro(std::string_view macro, std::string_view text);
std::string define_macro(std::string_view macro, double number);
