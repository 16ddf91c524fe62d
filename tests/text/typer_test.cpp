/*
 * Tests the typer as a whole: when letters come, where the pen puts them, how the player's keys
 * and the commands steer it, and what it leaves behind. Most tests type a markup, which runs one
 * frame, and then look at the glyphs in the typer's list. Where timing does not matter the markup
 * starts with the instant prefix, so all up to the first pause stands after that frame. References
 * to typers and glyphs turn empty once these are destroyed, and several tests rely on it.
 */
#include <gmock/gmock.h>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "support/typed_pages.h"
#include "text/dialog_queue.h"
#include "text/scripts/script_table.h"
#include "text/text_hooks.h"
#include "text/text_test.h"

namespace {

using testing::ElementsAre;
using Typer = TextTest;

const std::string instant = "{instant true}";

// The dialog font's letters are 8 by 16; its ideographs are 12 by 15, with 1 of spacing.

TEST_F(Typer, LettersComeInTheirFrames) {
  struct Case {
    const char* markup;
    // The frame in which each glyph appeared, counted from 0 for the one that type runs.
    std::vector<int> frames;
  };
  // Speed 2 puts letters 2 + 1 = 3 frames apart. A blank takes no time of its own unless
  // skip_space is off or it is escaped: then "a b" comes at 0 and 6 instead of 0 and 3.
  for (const auto& [markup, expected] : std::initializer_list<Case>{
           {"abc", {0, 1, 2}},
           {"{speed 2}abc", {0, 3, 6}},
           {"{speed 2}a &\u3000{scale 2}钟", {0, 3}},
           {"{speed 2}{skip_space false}a b", {0, 6}},
           {"a\\ b", {0, 2}},
           {"a{sleep 30}b", {0, 32}},
           {"{speed 1}{speed -1}a{sleep -5}{Pause}b", {0, 2}},
           {"{speed 5}{instant true}a{sleep 9}b{instant false}cd", {0, 0, 0, 6}},
       }) {
    const auto typer = type(markup);
    std::vector<int> frames;
    // resize gives the current frame to the new entries only, so earlier glyphs keep theirs.
    for (int frame = 0; frame < 40; ++frame, run()) frames.resize(typer->_list_inst.size(), frame);
    EXPECT_EQ(frames, expected) << markup;
  }
}

TEST_F(Typer, CancelSkipsSilentlyToThePauseAndConfirmGoesOn) {
  const auto typer = type("{speed 9}ab{sleep 50}c{pause}{clear}de{skippable false}f{pause}{end}g");
  EXPECT_TRUE(audio().is_playing(snd_text_voice_quib));
  audio().stop_all();
  // Confirm has no effect while the text is still typing, so no second letter comes.
  press(InputAction::confirm);
  EXPECT_EQ(letters(typer), "a");

  press(InputAction::cancel);
  EXPECT_EQ(letters(typer), "abc");
  EXPECT_TRUE(typer->_paused);
  EXPECT_FALSE(audio().is_playing(snd_text_voice_quib));

  press(InputAction::confirm);
  EXPECT_EQ(letters(typer), "d");
  // At speed 9 letters come 10 frames apart, so after 20 frames the text has passed {skippable
  // false} and cancel no longer skips.
  run(20);
  press(InputAction::cancel);
  EXPECT_FALSE(typer->_paused);
  run_until([&] { return typer->_paused; });
  // Ends the pause and reaches {end}, which destroys the typer with its glyphs before the last
  // letter is typed.
  press(InputAction::confirm);
  EXPECT_FALSE(typer);
  EXPECT_FALSE(any<text_single>());
}

TEST_F(Typer, AChoiceEndsItsPauseAndSteersTheText) {
  const auto typer = type(instant +
                          "{scale 2} {choice 0}a& {choice 1}b{choice `PICK`}{pause}{clear}"
                          "{if PICK `==` 1 `second` `else` `first`}");
  // Each spot lies at the left edge of its row and half-way down: rows are 16 * 2 = 32 high, so 16
  // and 32 + 16 = 48.
  EXPECT_THAT(typer->_choice_spots, ElementsAre(Vec2{0, 16}, Vec2{0, 48}));
  // The choice stops at its ends and does not wrap: left from 0 stays silent, and the second right
  // stays at 1. The name PICK then holds that number for the {if}.
  press(InputAction::left);
  EXPECT_FALSE(audio().is_playing(snd_menu_switch));
  press(InputAction::right);
  press(InputAction::right);
  press(InputAction::confirm);
  EXPECT_EQ(letters(typer), "second");
  EXPECT_EQ(Player_GetTextTyperChoice(), 1);
  EXPECT_EQ(typer->_choice, text_typer::none);
}

TEST_F(Typer, ThePenSpacesCentresAndBreaks) {
  const auto typer =
      type(instant + "{scale 2}{space_y 1}a\u3000钟{space_x 3}b&{sprite `spr_battle_soul` 1}c");
  std::vector<Vec2> offsets;
  for (const auto& glyph : typer->_list_inst) offsets.push_back(glyph->position() - Vec2{100, 200});
  // At scale 2 the ideograph is 30 high in a row of 32, so it sits 1 lower, and it moves the pen
  // by (12 + 1) * 2 = 26, from 32 to 58. The next row starts at 32 + 1 * 2 = 34, and the sprite is
  // centred in it at 34 + 16 = 50.
  EXPECT_THAT(offsets,
              ElementsAre(Vec2{0, 0}, Vec2{32, 1}, Vec2{58, 0}, Vec2{16, 50}, Vec2{38, 34}));
  // The first row is the wider one: 58 + 16 for its last letter + 3 * 2 of spacing = 80.
  EXPECT_EQ(typer->width, 80);
  EXPECT_EQ(typer->height, 34);
  EXPECT_EQ(type(instant + "{font 2}{font 3}钟&")->height, 18);
}

TEST_F(Typer, APlainLineIsMeasuredAsItIsTyped) {
  for (const std::string line : {"0G - Faded Ribbon", "50G - \u5976\u6cb9\u6d3e", "a\u3000b c ",
                                 "\x80z", "\xE9\xA5!", "a\\&b\\{", "{scale 3}"}) {
    for (const FontGroup group : {FontGroup::dialog, FontGroup::menu, FontGroup::battle}) {
      const auto typer =
          type(instant + "{font " + std::to_string(static_cast<int>(group)) + "}" + line);
      // plain_width must agree with the typer on broken bytes, escapes and commands too, or a line
      // measured beforehand would not take the room expected.
      EXPECT_EQ(plain_width(group, line), typer->width) << line;
      typer.destroy();
    }
  }
}

TEST_F(Typer, TypedGlyphsFollowMovesTurnsAndOverrides) {
  const auto typer = type(instant + "old&{clear}ab{pause}{angle 90}");
  const auto glyph = typer->_list_inst[1];
  // A glyph lost from the list must not keep the others from following.
  typer->_list_inst[0].destroy();
  typer->move_by({5, 7});
  typer->_surface_target = game_surface();
  typer->override_color_text_enabled = typer->override_alpha_enabled = true;
  typer->override_color_text = all_corners(Color::yellow);
  typer->override_alpha = 0.25;
  run();
  // After {clear} the pen is back at the start, so the second letter stood at 108, 200 before the
  // move by 5, 7.
  EXPECT_EQ(glyph->position(), (Vec2{113, 207}));
  EXPECT_EQ(glyph->surface_target, game_surface());
  EXPECT_EQ(glyph->color_text[3], Color::yellow);
  EXPECT_EQ(glyph->alpha, 0.25);

  press(InputAction::confirm);
  run();
  // The letter is 8 to the right of the typer at 105, 207. Turned by 90 degrees it lies 8 above it
  // instead, at 207 - 8 = 199.
  EXPECT_EQ(glyph->position(), (Vec2{105, 199}));
  EXPECT_EQ(glyph->angle, 90);
}

TEST_F(Typer, ColourCommandsReachOnlyLaterGlyphs) {
  const auto typer = type(instant +
                          "{color `yellow`}a{color_text `white`}b{color_text `red` 255 true `x`}c"
                          "{color `rainbow`}{color `orange`}{color_text 1 2 3}{shadow 1}d");
  const auto& glyphs = typer->_list_inst;
  EXPECT_THAT(glyphs[0]->color_text,
              ElementsAre(Color{14745599}, Color{14745599}, Color::yellow, Color::yellow));
  EXPECT_EQ(glyphs[1]->color_text, all_corners(Color::white));
  EXPECT_EQ(glyphs[1]->color_shadow, all_corners(Color{19532}));
  // The corners are read one by one: a name or a number gives its colour, and the two that name no
  // colour become white.
  EXPECT_THAT(glyphs[2]->color_text,
              ElementsAre(Color::red, Color::red, Color::white, Color::white));
  // Neither {color `orange`} nor a list of three numbers changes the corners, but the rainbow has
  // ended, and {shadow 1} does not turn the shadow on.
  EXPECT_EQ(glyphs[3]->color_text, glyphs[2]->color_text);
  EXPECT_FALSE(glyphs[3]->rainbow || glyphs[3]->shadow);
}

TEST_F(Typer, MacrosAreMarkupAndBelongToOneTyper) {
  const auto typer = type(instant +
                          "{define `DIR.UP` 5}{define `DIR.UP` true}{insert DIR.UP}"
                          "{undefine `DIR.LEFT`}{insert DIR.LEFT}"
                          "{define `WAIT` `a{pause}b`}{insert WAIT}c");
  // Defining a name as a boolean leaves its former value, and inserting an undefined name types
  // nothing. The pause inside the macro holds the text like any other.
  EXPECT_EQ(letters(typer), "5a");
  press(InputAction::confirm);
  EXPECT_EQ(letters(typer), "5abc");
  EXPECT_EQ(letters(type(instant + "{insert DIR.UP}")), "90");
}

TEST_F(Typer, AnEscapedNameStaysText) {
  for (const std::string name : {"{end}", "a&b", "`}{end}", "\\", "\\`\\\\{", "true", "钟}"}) {
    EXPECT_EQ(letters(type(instant + escape_markup(name) + "!")), name + "!");
    EXPECT_EQ(letters(type(instant + define_macro("NAME", name) + "{insert NAME}!")), name + "!");
  }
  // The broken last byte must not take the closing quote of the definition with it.
  EXPECT_EQ(letters(type(instant + define_macro("NAME", "a\xE9") + "{insert NAME}!")), "a\uFFFD!");
}

TEST_F(Typer, HostileMarkupComesToAnEnd) {
  launch(Video::offscreen);
  enter_empty_room();
  // Still a finite double, near 1e300, but beyond the integer types, and the product of two such
  // numbers overflows to infinity.
  const std::string huge(300, '9');
  for (const std::string& markup : {
           // The first three macros insert or choose themselves without end, so typing must stop
           // by a limit and still reach the final mark.
           std::string("{define `A` `{insert A}`}{insert A}"),
           std::string("{define `A` `x{insert A}{insert A}`}{insert A}"),
           std::string("{define `A` `{if 1 \\`==\\` 1 A}`}{insert A}"),
           "{outline true}{effect 1}{color `rainbow`}{scale " + huge + "}{space_x " + huge +
               "}{angle " + huge + "}{depth -" + huge + "}{face 0}a&b",
           "{speed " + huge + "}{font " + huge + "}{sound " + huge + "}{script " + huge +
               "}{sprite 0 " + huge + "}{color_text -" + huge + "}{surface " + huge +
               "}{face 0}{face_emotion " + huge + "}{voice_single " + huge + "}",
       }) {
    const auto typer = type(instant + markup + "!");
    run(2);
    ASSERT_TRUE(typer->is_finished()) << markup;
    const auto last = typer->_list_inst.back();
    EXPECT_EQ(last->text, "!");
    EXPECT_TRUE(std::isfinite(last->x) && std::isfinite(last->y));
    typer.destroy();
  }
}

TEST_F(Typer, APortraitShiftsTheTextOnceAndGoesWithIt) {
  const auto typer = type(instant + "{scale 2}a{face 0}{face 0}{pause}{face -1}{pause}{face 0}");
  // The second {face 0} must not shift the text again: the letter stands 116 to the right of 100,
  // once.
  EXPECT_EQ(typer->_list_inst[0]->x, 216);
  EXPECT_EQ(all<face>().count(), 1);
  typer->y += 10;
  run();
  EXPECT_EQ(the<face>().position(), (Vec2{146, 260}));
  press(InputAction::confirm);
  // Taking the portrait away moves back the letters already typed, not only those to come.
  EXPECT_EQ(typer->_list_inst[0]->x, 100);
  EXPECT_FALSE(any<face>());
  press(InputAction::confirm);
  EXPECT_TRUE(any<face>());
  typer.destroy();
  EXPECT_FALSE(any<face>());
}

TEST_F(Typer, LinkedSpeakersTalkOnlyWhileItTypes) {
  bool figure_talks = false;
  text_hooks().set_figure_talking = [&](int id, bool talking) {
    figure_talks = id == 7 && talking;
  };
  const auto typer =
      type("{face_link 3}{char_link 7}abcd{pause}{face_emotion 9}ef{char_unlink}ghij");
  // Made after the typer, so the link has to find the portrait by its id while the text runs.
  auto& portrait = create<face>();
  portrait.face_id = 3;
  portrait.talk_sprite = portrait.idle_sprite = {spr_battle_soul};
  portrait.talk_speed = {0.25};
  run(2);
  EXPECT_TRUE(figure_talks);
  EXPECT_EQ(portrait.image_frame, 1.5);
  run(2);
  // The four letters are out and the text waits at its pause, so both speakers fall silent.
  EXPECT_FALSE(figure_talks);
  EXPECT_EQ(portrait.image_frame, 0);

  press(InputAction::confirm);
  EXPECT_EQ(portrait.image, spr_default);
  run(2);
  // The figure was unlinked before these letters, while the portrait is still linked and goes on
  // talking.
  EXPECT_FALSE(figure_talks);
  EXPECT_TRUE(portrait.talking);
  typer.destroy();
  EXPECT_FALSE(portrait.talking);
}

TEST_F(Typer, ScriptsTakeUpToFifteenArguments) {
  std::vector<std::size_t> calls;
  typer_scripts().add("count", [&](const Arguments& given) { calls.push_back(given.size()); });
  const std::string fifteen = " `a` true 3 4 5 6 7 8 9 10 11 12 13 14 15";
  type("{script}{script `nobody`}{script `count`}{script `count`" + fifteen + "}{script `count`" +
       fifteen + " 16}{sound `snd_item_heal`}");
  // The unknown name and the call with 16 arguments are passed over, and the text still goes on to
  // its sound.
  EXPECT_THAT(calls, ElementsAre(0, 15));
  EXPECT_TRUE(audio().is_playing(snd_item_heal));
}

TEST_F(Typer, EachPageIsMeasuredByItself) {
  const std::string markup = "{scale 2}{speed 3}abc &d{sleep 99}{clear}钟{pause}{end}";
  const auto pages = typed_pages(markup);
  ASSERT_EQ(pages.size(), 2);
  // Three letters of 8 * 2 = 16 make 48, and two rows of 32 make 64. A room of exactly that size
  // still fits.
  EXPECT_EQ(pages[0].extent, (Rect{0, 0, 48, 64}));
  EXPECT_EQ(pages[1].letters, "钟");
  EXPECT_TRUE(pages_fit(markup, {48, 64}));
  EXPECT_FALSE(pages_fit(markup, {47, 64}));
  EXPECT_FALSE(pages_fit(markup, {48, 63}));
}

TEST_F(Typer, TheDialogQueueKeepsItsOrderAcrossRoomsButNotRestarts) {
  for (const char* entry : {"first", "second", "third"}) Dialog_Add(entry);
  enter_empty_room();
  EXPECT_EQ(Dialog_Get(), "first");
  EXPECT_EQ(Dialog_Get(), "second");
  // The third entry is still waiting here, so the restart has something to drop.
  launch();
  EXPECT_TRUE(Dialog_IsEmpty());
  EXPECT_EQ(Dialog_Get(), "");
}

}  // namespace
