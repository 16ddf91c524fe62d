/*
 * Tests the markup reader without a game: pieces, broken UTF-8, the branch of an {if}, and colour
 * names. spell turns the pieces into a compact notation, so that a table can set markup beside its
 * expected reading. arguments_of gives the arguments of a single command to chosen_branch.
 */
#include <gtest/gtest.h>

#include "text/color_names.h"
#include "text/markup/markup_reader.h"

namespace {

/// Letters as they are, "_" for a blank, "/" for a line break, and <name,argument,...>.
std::string spell(std::string_view markup) {
  const MacroTable macros = built_in_macros();
  std::string spelled;
  for (std::size_t offset = 0; offset < markup.size();) {
    // read_piece moves the offset past what it read, which is what brings this loop to its end.
    const MarkupPiece piece = read_piece(markup, offset, macros);
    switch (piece.kind) {
      case MarkupPiece::Kind::nothing: break;
      case MarkupPiece::Kind::letter: spelled += piece.text; break;
      case MarkupPiece::Kind::blank: spelled += "_"; break;
      case MarkupPiece::Kind::line_break: spelled += "/"; break;
      case MarkupPiece::Kind::command:
        spelled += "<" + piece.text;
        for (std::size_t index = 0; index < piece.arguments.size(); ++index) {
          const Arguments& arguments = piece.arguments;
          // The quotes keep a string apart from a value: DIR.UP is spelled 90 as a macro but
          // 'DIR.UP' when quoted. What is no string, number or boolean becomes a question mark.
          spelled += arguments.string(index)    ? ",'" + *arguments.string(index) + "'"
                     : arguments.number(index)  ? "," + markup_of(arguments[index])
                     : arguments.boolean(index) ? (*arguments.boolean(index) ? ",yes" : ",no")
                                                : ",?";
        }
        spelled += ">";
    }
  }
  return spelled;
}

// Reads the first piece only, so the command must stand at the very start.
Arguments arguments_of(std::string_view command) {
  std::size_t offset = 0;
  return read_piece(command, offset, built_in_macros()).arguments;
}

using Case = std::pair<const char*, const char*>;

TEST(Markup, IsCutIntoPieces) {
  // A command that is not closed takes the rest of the text with it, and a closing brace inside
  // backquotes does not close it. Two blanks in a row leave an unreadable argument between them.
  for (const auto& [markup, pieces] : std::initializer_list<Case>{
           {"a 钟\u3000b&}`", "a_钟_b/}`"},
           {R"(\{a\&\\\ b\)", R"({a&\ b)"},
           {"{sleep 20}{voice -1}{alpha 0.5}", "<sleep,20><voice,-1><alpha,0.5>"},
           {"{true true 1 DIR.UP `DIR.UP` false}", "<true,yes,1,90,'DIR.UP',no>"},
           {"{a `b c}&{` ``}", "<a,'b c}&{',''>"},
           {R"({a ab`cd`ef`gh`\ `i\`\\`})", R"(<a,'abcdgh','i`\'>)"},
           {R"({a 1 2\}b)", "<a,1>b"},
           {R"({a\ b})", "<a b>"},
           {"{a  word 1x inf nan }", "<a,?,?,?,?,?,?>"},
           {"{}", "<>"},
           {"ab{pause cd", "ab"},
           {"ab{a `}cd", "ab"},
           {R"(ab{a \)", "ab"},
       }) {
    EXPECT_EQ(spell(markup), pieces) << markup;
  }
}

TEST(Markup, BrokenUtf8IsMarkedAndSwallowsNothing) {
  // A broken sequence gives one mark, however many of its bytes were there, and the next whole
  // character is still read: the brace after E9 92 opens its command.
  for (const auto& [markup, pieces] : std::initializer_list<Case>{
           {"\xE9\x92{pause}x", "\uFFFD<pause>x"},
           {"x\xE9", "x\uFFFD"},
           {"\xFF钟", "\uFFFD钟"},
           {"\xC0\xBBx", "\uFFFDx"},
           {"\xED\xA0\x80x", "\uFFFDx"},
           {"{a `\xE9`}x", "<a,'\uFFFD'>x"},
           {"\\\xF0\x9F&", "\uFFFD/"},
       }) {
    EXPECT_EQ(spell(markup), pieces);
  }
}

TEST(Markup, IfChoosesABranchOnlyWhenWellFormed) {
  // Numbers compare by value and strings as text, so 2 is below 10 but `2` is not below `10`. A
  // boolean counts as a number, while a number and a string cannot be compared, not even for being
  // unequal.
  for (const auto& [command, branch] : std::initializer_list<Case>{
           {"{if 2 `<` 10 `y` `else` `n`}", "y"},
           {"{if `2` `<` `10` `y` `else` `n`}", "n"},
           {"{if `钟` `>` `z` 7}", "7"},
           {"{if true `==` 1 2.5}", "2.5"},
           {"{if 1 `>=` 1 `y`}", "y"},
           {"{if 2 `<=` 1 `y` `else` 0}", "0"},
           {"{if 1 `!=` 1 `y`}", ""},
           {"{if 1 `!=` 1 `y` `otherwise` `n`}", ""},
           {"{if 1 `==` 1 `y` `otherwise` `n`}", "y"},
           {"{if 1 `==` 1 `y` `else`}", ""},
           {"{if 1 `!=` `1` `y` `else` `n`}", ""},
           {"{if 1 == 1 `y` `else` `n`}", ""},
           {"{if 1 `==` 2 true `else` `n`}", ""},
           {"{if}", ""},
       }) {
    EXPECT_EQ(chosen_branch(arguments_of(command)), branch) << command;
  }
}

TEST(ColorNames, AreExactAndMultiplyByChannel) {
  EXPECT_EQ(GetColorFromString("gray_light"), Color{12632256});
  EXPECT_EQ(GetColorFromString("orange"), Color{4235519});
  // An unknown name gives white, which changes nothing when multiplied.
  EXPECT_EQ(GetColorFromString("grey"), Color::white);
  EXPECT_EQ(Blend_Color(Color::white, rgb(1, 128, 254)), rgb(1, 128, 254));
  // Each channel is a * b / 255: 200 * 51 / 255 = 40, 100 * 255 / 255 = 100, and 50 * 0 = 0.
  EXPECT_EQ(Blend_Color(rgb(200, 100, 50), rgb(51, 255, 0)), rgb(40, 100, 0));
}

}  // namespace
