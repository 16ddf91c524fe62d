/*
 * Damages a text with one to four random edits, each made on the result of the one before. The
 * dice alone decide them, so equal dice and text give equal damage.
 */
#include "fuzz/mutation.h"

#include <algorithm>

namespace {

const char* hostile_value(Random& dice) {
  return dice.choose({"-1",     "0",          "2",           "3",    "0.5",         "99",
                      "-99999", "2147483647", "-2147483648", "1e18", "1e308",       "-1e308",
                      "1e-320", "nan",        "inf",         "\"\"", "\"{pause}\"", "`a`",
                      "[]",     "true",       "{",           "\\",   "\xFF\xC0"});
}

// From index 0, "hp 20;" loses "20" to a hostile value. Where no digit or dot follows, start is
// the text's end and the value is appended.
void replace_number(std::string& text, std::size_t from, Random& dice) {
  constexpr const char* digits = "0123456789.";
  const std::size_t start = std::min(text.find_first_of(digits, from), text.size());
  text.replace(start, text.find_first_not_of(digits, start) - start, hostile_value(dice));
}

}  // namespace

std::string mutated(std::string text, Random& dice) {
  // An edit can empty the text, which leaves no index to draw for the next.
  for (int edits = dice.integer(1, 4); edits > 0 && !text.empty(); --edits) {
    const std::size_t at = dice.integer(0, static_cast<int>(text.size()) - 1);
    const std::size_t length = dice.integer(1, 12);
    switch (dice.integer(0, 11)) {
      case 0: text.resize(at); break;
      case 1: text[at] = static_cast<char>(dice.integer(0, 255)); break;
      case 2: text.erase(at, length); break;
      case 3: text.insert(at, text.substr(at, length)); break;
      // Eight of the twelve rolls land here.
      default: replace_number(text, at, dice);
    }
  }
  return text;
}
