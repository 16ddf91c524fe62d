/*
 * Drives the title and naming screens, the logo, the menu and the settings by key presses, and
 * checks their state, the glyphs on screen and the files they leave. Saves are prepared through
 * the player and flag functions, after which launch() starts the game again so that it reads them.
 * Cursor rules and reserved names are checked as plain functions, without a running screen. Many
 * key sequences depend on where the cursor was left by the one before, so inserting or removing a
 * tap changes what the later ones reach.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "core/flags/flags.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "core/screen/fader.h"
#include "frontend/screens/beginning.h"
#include "frontend/screens/menu.h"
#include "frontend/screens/menu_character.h"
#include "frontend/screens/settings.h"
#include "platform/host/window.h"
#include "platform/storage/files.h"
#include "support/game_test.h"
#include "support/typed_pages.h"

namespace {

using testing::HasSubstr;
using Screen = beginning::Screen;

class Screens : public GameTest {
 protected:
  void taps(std::initializer_list<Key> keys) {
    for (const Key key : keys) tap(key);
  }

  // Releases the key and runs one more frame, so the screen has seen the release before the next
  // check.
  void hold_for(Key key, int frames) {
    hold(key);
    run(frames);
    release(key);
    run();
  }

  /// What the game wrote to standard error meanwhile, message boxes included.
  std::string complaints_about(std::initializer_list<Key> keys) {
    // Capturing starts just before the taps, so earlier output is not counted. GoogleTest allows
    // one capture of stderr at a time, so calls must not nest.
    testing::internal::CaptureStderr();
    taps(keys);
    return testing::internal::GetCapturedStderr();
  }

  // The first opens the first pass, the second its confirmation, and the third answers that and
  // leads on to typing a name.
  void reach_second_pass() { taps({Key::z, Key::z, Key::z}); }

  void save_game_in(Room room) {
    // Looks like a markup tag, so a summary that parsed the name would not show it letter for
    // letter.
    Player_SetName("{end}");
    Player_LvUp(7);
    // 3725 seconds are 62 minutes and 5 seconds, shown as 62:05.
    Flag_Set(StaticFlag::play_seconds, 3725);
    Flag_SetRoom(StaticFlag::room, room);
    // A failed ASSERT returns from this helper only. The calling test carries on.
    ASSERT_TRUE(Player_Save(0));
  }

  /// Every glyph on the screen, so without blanks.
  static std::string shown() {
    std::string letters;
    for (const auto& glyph : all<text_single>()) letters += glyph.text;
    return letters;
  }

  static beginning& start_screen() { return the<beginning>(); }

  /// From the frame that confirm opens the confirmation to the one in which the name has grown to
  /// its full size, the heading ends above the top of the name, however it trembles.
  void expect_heading_above_growing_name() {
    // Pressed by hand and run for a single frame, so that the checks begin with the very frame
    // that opens the confirmation.
    hold(Key::z);
    run();
    release(Key::z);
    const beginning& screen = start_screen();
    ASSERT_EQ(screen._menu, Screen::confirmation);
    const double name_width = text_width(font_determination_mono, screen._naming_name);
    const double heading_bottom = bottom_of(heading());
    for (int frame = 0; frame <= 270; ++frame) {
      // How far a tilt of one degree can lift an end of the name: a name 100 pixels wide at scale
      // 7 gives 700 * 0.01745, about 12 pixels. The 1 taken off below allows for the tremble.
      const double tilted = name_width * screen._confirm_name_scale * sin_degrees(1);
      const double name_top = screen._confirm_name_y - 1 - tilted;
      ASSERT_LT(heading_bottom, name_top) << screen._naming_name << " at frame " << frame;
      run();
    }
    // The loop has run 271 frames by now, and the growth must have stopped at full size.
    EXPECT_EQ(screen._confirm_name_scale, 7);
  }

  // Finds the heading by its start position alone, so moving it on the screen means changing the
  // numbers here. Throws if no typer starts there.
  static const text_typer& heading() {
    for (const text_typer& typer : all<text_typer>()) {
      if (typer.start_position == Vec2{180, 60}) return typer;
    }
    throw std::logic_error("no heading");
  }

  /// Where its lowest glyph ends, shadow included.
  static double bottom_of(const text_typer& typer) {
    // A typer without glyphs counts as ending at its own top.
    double bottom = typer.y;
    for (const auto& glyph : typer._list_inst) {
      const double height = text_height(glyph->font, glyph->text) + glyph->shadow_y;
      bottom = std::max(bottom, glyph->y + height * glyph->scale_y);
    }
    return bottom;
  }
};

TEST(NameGrid, TheCursorKeepsItsColumnAcrossShortRowsAndTheCommands) {
  // 1, 2 and 3 stand for quit, backspace and done.
  const std::string spots = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz123";
  // The character at a spot's index names the spot that the key leads to. Rows have seven letters,
  // but V to Z and v to z only five. So down from T skips the short row to f, up from f returns to
  // T, and the ends of the last row stay put.
  const std::map<InputAction, std::string> destinations{
      {InputAction::up, "1122233ABCDEFGHIJKLMNOPQRSVWXYZTUabcdefghijklmnopqrsvxt"},
      {InputAction::down, "HIJKLMNOPQRSTUVWXYZfgabcdehijklmnopqrstuvwxyz3311222ACF"},
      {InputAction::left, "AABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy112"},
      {InputAction::right, "BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzz233"},
  };
  for (const auto& [direction, expected] : destinations) {
    std::string reached;
    for (int spot = 0; spot < 55; ++spot) {
      const NamingCursor from =
          spot < 52 ? NamingCursor{.letter = spot}
                    : NamingCursor{NamingArea::commands, 0, NamingCommand{spot - 52}};
      const NamingCursor to = moved(from, direction);
      reached += spots.at(to.area == NamingArea::grid ? to.letter : 52 + int(to.command));
    }
    EXPECT_EQ(reached, expected);
  }
}

TEST_F(Screens, ReservedNamesMatchWholeInAnyCaseAndTheirAnswersFit) {
  const std::map<std::string, bool> may_be_taken{
      {"AAAAAA", true},  {"Quenda", false}, {"quend", true}, {"brenox", false}, {"MaBeTH", false},
      {"ilvane", false}, {"brisel", false}, {"Quib", false}, {"tibbon", true},  {"zarvik", false},
      {"rkk", true},     {"rokka", true},   {"rokk", true},  {"pirra", true}};
  // One letter more than a reserved name is an ordinary name. Its heading serves as the one that
  // the listed names must not get.
  const NameResponse plain = respond_to_name("Quibs");
  EXPECT_TRUE(plain.may_be_taken);
  for (const auto& [name, allowed] : may_be_taken) {
    const NameResponse response = respond_to_name(name);
    EXPECT_EQ(response.may_be_taken, allowed) << name;
    EXPECT_NE(response.heading, plain.heading) << name;
    // The font and scale go in front so that each answer is measured at its display size.
    EXPECT_TRUE(pages_fit("{font 1}{scale 2}" + std::string(response.heading), {450, 96})) << name;
  }
}

TEST_F(Screens, EveryHeadingOfTheConfirmationEndsAboveTheName) {
  tap(Key::z);
  expect_heading_above_growing_name();
  tap(Key::z);
  // Up from A lands on quit, and two steps right reach done, which z presses for each name below.
  taps({Key::up, Key::right, Key::right});
  for (const char* name : {"Quibs", "aaaaaa", "quenda", "quend", "brenox", "mabeth", "ilvane",
                           "brisel", "quib", "tibbon", "zarvik", "rkk", "rokka", "rokk", "pirra"}) {
    start_screen()._naming_name = name;
    expect_heading_above_growing_name();
    // Answers with the choice the confirmation opens on, which leads back to naming. The cursor is
    // still on done there, so the next name can be confirmed at once.
    tap(Key::z);
  }

  save_game_in(room_credits);
  launch();
  // With a save the title offers Continue first, so one step right is Reset, which opens the
  // confirmation for the saved name.
  tap(Key::right);
  expect_heading_above_growing_name();
}

TEST_F(Screens, TheFirstPassNeverTrapsTheCursorOnTheCommandRow) {
  // Up leaves the offered names for the command row, where z goes back to the title.
  taps({Key::z, Key::up, Key::z});
  EXPECT_EQ(start_screen()._menu, Screen::title);
  taps({Key::z, Key::right, Key::down});
  EXPECT_EQ(start_screen()._choice_naming_letter, 2);
  taps({Key::up, Key::right, Key::z});
  EXPECT_EQ(start_screen()._menu, Screen::confirmation);
  EXPECT_EQ(start_screen()._naming_name, "Orlen");
}

TEST_F(Screens, ANameHasOneToSixLettersAndOutlastsQuit) {
  reach_second_pass();
  // With no letters typed, both ways of erasing do nothing and done is refused, so the screen
  // stays at naming.
  taps({Key::x, Key::up, Key::right, Key::z, Key::right, Key::z});
  EXPECT_EQ(start_screen()._menu, Screen::naming);

  // Down from done wraps to F in the top row. The seventh press finds six letters and adds none.
  tap(Key::down);
  for (int press = 0; press < 7; ++press) tap(Key::z);
  EXPECT_EQ(start_screen()._naming_name, "FFFFFF");
  // The key x removes one F and the backspace command another, leaving four. One more step left is
  // quit.
  taps({Key::x, Key::up, Key::left, Key::z, Key::left, Key::z});
  EXPECT_EQ(start_screen()._menu, Screen::title);
  tap(Key::z);
  EXPECT_EQ(start_screen()._progress, beginning::Pass::second);
  EXPECT_EQ(start_screen()._naming_name, "FFFF");
}

TEST_F(Screens, ARefusedNameCannotBeTakenAndComesBackIntact) {
  reach_second_pass();
  start_screen()._naming_name = "Quib";
  taps({Key::up, Key::right, Key::right, Key::z});
  run(270);
  EXPECT_EQ(start_screen()._confirm_name_x, 200);
  EXPECT_EQ(start_screen()._confirm_name_y, 230);
  EXPECT_EQ(start_screen()._confirm_name_scale, 7);
  // Right moves off the choice the confirmation opened on, which for a refused name still ends in
  // naming.
  taps({Key::right, Key::z});
  EXPECT_EQ(start_screen()._menu, Screen::naming);
  EXPECT_EQ(start_screen()._naming_name, "Quib");
}

TEST_F(Screens, ContinueShowsTheSummaryAndEntersTheSavedRoom) {
  save_game_in(room_credits);
  launch();
  // The room adds nothing between the time and Continue, because this one shows no name.
  EXPECT_EQ(shown(), "{end}LV762:05ContinueResetSettings");
  tap(Key::z);
  EXPECT_EQ(scene().room(), room_credits);
  EXPECT_EQ(Player_GetLv(), 7);
}

TEST_F(Screens, TheSummarySaysThatThereIsNoRoomOnlyWhenItHoldsNone) {
  const struct {
    std::optional<double> room;
    const char* shown;
  } cases[] = {
      {Room{}.number(), "{end}LV762:05--ContinueResetSettings"},
      {std::nullopt, "{end}LV762:05ContinueResetSettings"},
      {12345, "{end}LV762:05ContinueResetSettings"},
  };
  for (const auto& [room, expected] : cases) {
    save_game_in(room_credits);
    // Clears only the summary's record. The full save beside it stays as save_game_in() wrote it.
    Flag_Clear(FlagType::info);
    Flag_SetText(InfoFlag::name, "{end}");
    Flag_Set(InfoFlag::lv, 7);
    Flag_Set(InfoFlag::play_seconds, 3725);
    if (room) Flag_Set(InfoFlag::room, *room);
    ASSERT_TRUE(Flag_Save(FlagType::info));
    launch();
    EXPECT_EQ(shown(), expected) << room.value_or(0);
  }
}

TEST_F(Screens, ASaveThatLeadsNowhereSaysSoAndLeavesTheScreenWorking) {
  const std::string record = Flag_GetSavePath(FlagType::static_record);
  // A room that does not exist, a lost record, one that cannot be parsed, and a record and summary
  // that are both empty.
  const std::function<void()> damages[] = {
      [&] { save_game_in(Room{"room_long_gone"}); },
      [&] { std::filesystem::remove(record); },
      [&] { ASSERT_TRUE(write_file(record, "\xff{ not a save")); },
      [&] {
        ASSERT_TRUE(write_file(record, ""));
        ASSERT_TRUE(write_file(Flag_GetSavePath(FlagType::info), ""));
      },
  };
  for (const auto& damage : damages) {
    // Each round saves afresh before the damage, so nothing carries over from the round before.
    save_game_in(room_credits);
    damage();
    launch();
    EXPECT_THAT(complaints_about({Key::z}), HasSubstr("Attempt to goto an unexisting room "));
    EXPECT_EQ(scene().room(), room_beginning);
    taps({Key::right, Key::z, Key::z});
    EXPECT_EQ(start_screen()._menu, Screen::naming);
    EXPECT_EQ(start_screen()._naming_name, "");
  }
}

TEST_F(Screens, TheLogoIsRememberedAtOnceAndLasts665Frames) {
  enter(room_logo);
  EXPECT_THAT(read_file("options.ini").value_or(""), HasSubstr("Start"));
  // The frame count is exact, so a change to any step of the logo's timing shows up here.
  EXPECT_EQ(run_until([] { return scene().room() == room_menu; }), 665);
  EXPECT_FALSE(audio().is_playing(snd_bird_noise));
  // The gain is read from the sound, not from a voice. Left at a faded value, it could mute the
  // next play.
  EXPECT_EQ(audio().gain(snd_bird_noise), 1);
}

TEST_F(Screens, TheMenuSkipsLockedEntriesAndIgnoresKeysOnceStarted) {
  using enum menu::Entry;
  enter(room_menu);
  // The first step passes over the locked entries, and the repeated quit shows that the list does
  // not wrap round.
  for (const menu::Entry expected : {settings, credits, quit, quit}) {
    tap(Key::down);
    EXPECT_EQ(the<menu>().choice, expected);
  }
  taps({Key::up, Key::up, Key::up, Key::up, Key::z, Key::down, Key::z});
  EXPECT_EQ(the<menu>().choice, start);
  // The taps after the start have already used five of the 61 frames.
  EXPECT_EQ(run_until([] { return scene().room() == room_corridor; }), 61 - 5);
  EXPECT_FALSE(audio().is_playing(mus_The_Choice));
  EXPECT_EQ(audio().gain(mus_The_Choice), 1);
}

TEST_F(Screens, AboutOneVisitInTenShowsARareFigure) {
  std::map<menu_character::Figure, int> visits;
  for (int visit = 0; visit < 3000; ++visit) ++visits[create<menu_character>().character];
  EXPECT_EQ(visits.size(), 4U);
  // Nine in ten of 3000 is 2700. The standard deviation is about 16, so 60 allows for more than
  // three and a half of them.
  EXPECT_NEAR(visits[menu_character::Figure::quib], 2700, 60);
}

TEST_F(Screens, TheVolumeLandsOnHundredthsAndRestingRewritesNothing) {
  ASSERT_TRUE(write_file("options.ini", "[Settings]\nVolume=0.333\n"));
  launch();
  enter(room_settings);
  // One hundredth goes for each held frame: 0.333 counts as 0.33, and four steps lead to 0.29.
  hold_for(Key::left, 4);
  EXPECT_EQ(global().game_volume, 0.29);
  hold_for(Key::left, 50);
  EXPECT_EQ(global().game_volume, 0);
  hold_for(Key::right, 99);
  EXPECT_EQ(global().game_volume, 0.99);
  // Only one of the five steps has room left before the upper limit of 1.
  hold_for(Key::right, 5);
  EXPECT_EQ(global().game_volume, 1);

  // An hour back is far enough for a rewrite to show even where file times are coarse.
  const auto long_ago = std::filesystem::last_write_time("options.ini") - std::chrono::hours(1);
  std::filesystem::last_write_time("options.ini", long_ago);
  run(10);
  EXPECT_TRUE(std::filesystem::last_write_time("options.ini") == long_ago);
}

TEST_F(Screens, ASettingThatCannotBeWrittenHoldsAndIsReportedOnce) {
  // A directory with something in it takes the file's place, so it can be neither opened for
  // writing nor simply replaced.
  std::filesystem::create_directories("options.ini/in_the_way");
  enter(room_settings);
  const std::string complaints = complaints_about({Key::left, Key::left, Key::down, Key::z});
  // Three changes fail to be written, two of the volume and one of the effect, but only two lines
  // appear.
  EXPECT_EQ(std::ranges::count(complaints, '\n'), 2) << complaints;
  EXPECT_EQ(global().game_volume, 0.98);
  EXPECT_EQ(global().effect, EffectLevel::light);
}

TEST_F(Screens, TheFullScreenRowFollowsTheWindow) {
  enter(room_settings);
  // The key changes the window from outside the row, which has to show the new state without being
  // selected.
  tap(Key::f4);
  EXPECT_THAT(shown(), HasSubstr("全屏：开"));
  taps({Key::down, Key::down, Key::down, Key::z});
  EXPECT_FALSE(window().is_fullscreen());
  EXPECT_THAT(shown(), HasSubstr("全屏：关"));
}

TEST_F(Screens, SettingsReturnToTheTitleUncoveredWhateverIsPressedOnTheWayOut) {
  taps({Key::down, Key::z, Key::down, Key::down, Key::down, Key::down});
  ASSERT_EQ(the<settings>()._choice, settings::Row::rename);
  // The z falls into the way out, with the cursor still on rename, and must not start a renaming.
  taps({Key::x, Key::z});
  run(45);
  EXPECT_EQ(scene().room(), room_beginning);
  EXPECT_EQ(the<fader>().alpha, 0);
}

}  // namespace
