/*
 * Supplies the starting macros, defines and removes entries, and turns the arguments of a
 * condition into the markup it yields. Arguments arrive already resolved by the reader, so a bare
 * macro name is seen here as its value. Only numbers and strings can be defined or written out.
 * Malformed input leaves the table alone or yields an empty string.
 */
#include "text/markup/macros.h"

#include <string_view>

#include "platform/storage/encoding.h"

namespace {

bool is_number_or_string(const MarkupValue& value) {
  return std::holds_alternative<double>(value) || std::holds_alternative<std::string>(value);
}

MarkupValue with_bool_as_number(const MarkupValue& value) {
  if (const bool* truth = std::get_if<bool>(&value)) return *truth ? 1.0 : 0.0;
  return value;
}

/// Nothing for values of different kinds or an unknown operator. Strings compare byte by byte,
/// which in UTF-8 is the order of their code points.
std::optional<bool> compare(const MarkupValue& a, std::string_view relation, const MarkupValue& b) {
  // Both sides must hold the same kind, so the number 1 against the text `1` gives no answer at
  // all, rather than false.
  if (a.index() != b.index() || !is_number_or_string(a)) return std::nullopt;
  if (relation == "==") return a == b;
  if (relation == "!=") return a != b;
  if (relation == ">") return a > b;
  if (relation == ">=") return a >= b;
  if (relation == "<") return a < b;
  if (relation == "<=") return a <= b;
  return std::nullopt;
}

}  // namespace

// The reader has no boolean literals of its own: it finds true and false through these rows, and
// without them they would be bare words.
MacroTable built_in_macros() {
  return {
      {"true", true},        {"false", false},     {"DIR.UP", 90.0},       {"DIR.DOWN", 270.0},
      {"DIR.LEFT", 180.0},   {"DIR.RIGHT", 0.0},   {"FONT.DIALOG", 0.0},   {"FONT.MENU", 1.0},
      {"FONT.BATTLE", 2.0},  {"VOICE.NULL", -1.0}, {"VOICE.DEFAULT", 0.0}, {"VOICE.TYPER", 1.0},
      {"voice.brenox", 2.0},
  };
}

void store_macro(MacroTable& macros, const Arguments& arguments) {
  const auto name = arguments.string(0);
  if (name && is_number_or_string(arguments[1])) macros[*name] = arguments[1];
}

void remove_macro(MacroTable& macros, const Arguments& arguments) {
  if (const auto name = arguments.string(0)) macros.erase(*name);
}

std::string markup_of(const MarkupValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return format_number(*number);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return {};
}

std::string chosen_branch(const Arguments& arguments) {
  enum Token : std::size_t { left, relation, right, then_value, else_word, else_value };

  if (!is_number_or_string(arguments[then_value])) return {};
  const bool has_else = arguments.size() > else_word;
  // An else word with no value after it empties the whole command, even when the condition holds.
  if (has_else && !(arguments.string(else_word) && is_number_or_string(arguments[else_value]))) {
    return {};
  }
  // Booleans become numbers first, so true equals 1. A relation that is not a string becomes "",
  // which compare does not know. With 2 `>` 1 `a` `else` `b`, 2.0 > 1.0 holds and the result is
  // "a".
  const auto holds =
      compare(with_bool_as_number(arguments[left]), arguments.string(relation).value_or(""),
              with_bool_as_number(arguments[right]));
  if (!holds) return {};
  if (*holds) return markup_of(arguments[then_value]);
  return arguments.string(else_word) == "else" ? markup_of(arguments[else_value]) : "";
}
