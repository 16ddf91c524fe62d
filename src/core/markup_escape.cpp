#include "core/markup_escape.h"

#include <utf8.h>

#include "platform/storage/encoding.h"

namespace {

std::string with_backslash_before(std::string_view symbols, std::string_view text) {
  std::string escaped;
  for (const char symbol : text) {
    if (symbols.find(symbol) != std::string_view::npos) escaped += '\\';
    escaped += symbol;
  }
  return escaped;
}

/// A command's argument that reads as exactly this string.
std::string quoted(std::string_view text) { return '`' + with_backslash_before("`\\", text) + '`'; }

std::string define_command(std::string_view macro, const std::string& argument) {
  return "{define " + quoted(macro) + ' ' + argument + '}';
}

}  // namespace

std::string escape_markup(std::string_view text) {
  return with_backslash_before("{}&`\\", utf8::replace_invalid(text));
}

// The text is read twice: as an argument here, and as markup once it is inserted.
std::string define_macro(std::string_view macro, std::string_view text) {
  return define_command(macro, quoted(escape_markup(text)));
}

std::string define_macro(std::string_view macro, double number) {
  return define_command(macro, format_number(number));
}
