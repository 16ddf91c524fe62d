/*
 * Cuts one piece at a time off the markup and moves the caller's offset past it. Bytes are first
 * grouped into whole UTF-8 symbols, and the symbol decides whether a command, a line break, an
 * escape or plain text follows. A command is read up to its closing brace, and its tokens are
 * turned into values as they end. Since macros are looked up during reading, a definition affects
 * only the pieces read after it.
 */
#include "text/markup/markup_reader.h"

#include <utf8.h>

#include <utility>

#include "platform/storage/encoding.h"

namespace {

using Kind = MarkupPiece::Kind;

constexpr std::string_view ideographic_space = "\u3000";
constexpr std::string_view replacement_mark = "\uFFFD";
constexpr std::size_t longest_symbol = 4;

// UTF-8 continuation bytes have 10 as their top bits: 0x81 & 0xC0 is 0x80.
bool continues_symbol(char byte) { return (byte & 0xC0) == 0x80; }

/// A broken sequence gives one replacement mark, and never takes a sound symbol with it.
std::string_view read_symbol(std::string_view markup, std::size_t& offset) {
  const std::string_view rest = markup.substr(offset, longest_symbol);
  std::size_t length = 1;
  // Lengthens the symbol until it is valid. For E3 81 followed by "a", two bytes are tried, "a"
  // does not continue them, and the offset moves by 2, leaving "a" for the next read. The caller
  // must make sure that at least one byte is left.
  while (!utf8::is_valid(rest.begin(), rest.begin() + length)) {
    if (length == rest.size() || !continues_symbol(rest[length])) {
      offset += length;
      return replacement_mark;
    }
    ++length;
  }
  offset += length;
  return rest.substr(0, length);
}

struct Token {
  std::string text;
  bool quoted = false;  ///< It has held a back-quote.
};

MarkupValue value_of(Token token, const MacroTable& macros) {
  // Quotes keep a token a string, so `5` is text. A bare token is tried as a macro before it is
  // tried as a number.
  if (token.quoted) return std::move(token.text);
  if (const auto macro = macros.find(token.text); macro != macros.end()) return macro->second;
  if (const auto number = parse_number(token.text)) return *number;
  return {};
}

/// Starts after the opening brace.
MarkupPiece read_command(std::string_view markup, std::size_t& offset, const MacroTable& macros) {
  MarkupPiece command{.kind = Kind::command};
  bool has_name = false;
  bool inside_quotes = false;
  Token token;

  while (offset < markup.size()) {
    std::string_view symbol = read_symbol(markup, offset);
    if (!inside_quotes && (symbol == " " || symbol == "}")) {
      // The first token to end is the name and the later ones are arguments. Each space ends a
      // token, so two in a row add an empty argument.
      if (std::exchange(has_name, true)) {
        command.arguments.values.push_back(value_of(std::move(token), macros));
      } else {
        command.text = std::move(token.text);
      }
      token = {};
    } else if (symbol == "`") {
      // This stays set after the closing quote, so anything from there to the next space is
      // dropped: `ab`cd gives "ab".
      token.quoted = true;
      inside_quotes = !inside_quotes;
    } else if (inside_quotes || !token.quoted) {
      // The symbol after a backslash joins the token without its usual meaning, which is how a
      // back-quote gets inside quotes.
      if (symbol == "\\" && offset < markup.size()) symbol = read_symbol(markup, offset);
      token.text += symbol;
    }
    // Outside back-quotes even an escaped brace closes the command, and its token is lost.
    if (!inside_quotes && symbol == "}") return command;
  }
  return {};
}

}  // namespace

MarkupPiece read_piece(std::string_view markup, std::size_t& offset, const MacroTable& macros) {
  if (offset >= markup.size()) return {};
  const std::string_view symbol = read_symbol(markup, offset);
  if (symbol == "{") return read_command(markup, offset, macros);
  if (symbol == "&") return {.kind = Kind::line_break};
  if (symbol == "\\") {
    if (offset == markup.size()) return {};
    // An escaped space is a letter here, not a blank.
    return {.kind = Kind::letter, .text = std::string(read_symbol(markup, offset))};
  }
  return {.kind = is_blank(symbol) ? Kind::blank : Kind::letter, .text = std::string(symbol)};
}

bool is_blank(std::string_view symbol) { return symbol == " " || symbol == ideographic_space; }
