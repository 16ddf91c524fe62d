// Cuts markup into its pieces:
//
//   {speed 2}{color `yellow`}* Tea \& biscuits.&  Sit down.{pause}{clear}
//
// Braces hold a command, "&" breaks the line, and a backslash makes a letter of whatever follows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/markup/macros.h"

struct MarkupPiece {
  enum class Kind {
    nothing,  ///< The text ended inside a command or after a backslash.
    letter,
    blank,  ///< An unescaped space, narrow or ideographic.
    line_break,
    command,
  };

  Kind kind = Kind::nothing;
  std::string text;  ///< One symbol in valid UTF-8, or the name of a command.
  Arguments arguments;
};

/// The piece that starts `offset` bytes into the markup; `offset` moves past it. Bare arguments
/// are looked up in `macros`, and bytes that are not UTF-8 read as the replacement mark.
MarkupPiece read_piece(std::string_view markup, std::size_t& offset, const MacroTable& macros);

bool is_blank(std::string_view symbol);
