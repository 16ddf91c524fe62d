/*
 * Checks input, sound and stored files through a running engine, and the text encodings on their
 * own. Input and sound are judged by the frame: the tests report or set something, run frames and
 * read the state. The file tests work on real files and spoil things on purpose, with damaged
 * text, unreadable paths, a size limit or a kill, then read back what is left.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "assets/catalog.h"
#include "assets/sounds.h"
#include "platform/storage/encoding.h"
#include "platform/storage/files.h"
#include "platform/storage/ini_file.h"
#include "support/engine_test.h"

namespace {

class ServicesTest : public EngineTest {
 protected:
  void SetUp() override { start({.assets = asset_catalog(), .rooms = {{Room{"empty"}}}}); }

  /// One letter a frame: Pressed, Held, Released or nothing.
  std::string watch(Key key, int frames) {
    std::string seen;
    for (; frames > 0; --frames) {
      run();
      const ButtonState state = input().key(key);
      seen += state.pressed ? 'P' : state.held ? 'H' : state.released ? 'R' : '.';
    }
    return seen;
  }
};

TEST_F(ServicesTest, EveryStrokeIsOnePress) {
  hold(Key::z);
  release(Key::z);
  EXPECT_EQ(watch(Key::z, 3), "PR.") << "A stroke between two frames";
  input().press(Key::z);
  EXPECT_EQ(watch(Key::z, 2), "PH");
  input().release(Key::z);
  input().press(Key::z);
  EXPECT_EQ(watch(Key::z, 2), "PH");
  input().release(Key::z);
  EXPECT_EQ(watch(Key::z, 2), "R.");
}

TEST_F(ServicesTest, TheGameCanReleaseAKeyThatThePlayerHolds) {
  hold(Key::z);
  EXPECT_EQ(watch(Key::z, 2), "PH");
  // The player's key is still down, yet that does not press it again; the new stroke below does.
  input().release(Key::z);
  EXPECT_EQ(watch(Key::z, 2), "R.");
  release(Key::z);
  hold(Key::z);
  EXPECT_EQ(watch(Key::z, 2), "PH");
}

TEST_F(ServicesTest, TheMouseIsAFingerThatTapsAndHoldsOnScreenKeys) {
  input().add_on_screen_key({0, 0, 50, 50}, Key::x);
  input().report_mouse_position({20, 20});
  input().report_mouse(MouseButton::left, true);
  EXPECT_EQ(watch(Key::x, 2), "PH");
  input().report_mouse(MouseButton::left, false);
  EXPECT_EQ(watch(Key::x, 1), "R");
  EXPECT_EQ(input().tap(), (Vec2{20, 20}));
}

TEST_F(ServicesTest, PlayheadsAndRampsAdvanceWithTheFrames) {
  const Voice voice = audio().play(mus_shop, {.loop = true});
  // A ramp of 1000 ms. At 60 frames a second, 30 frames take it halfway, from 1 to 0.5.
  audio().set_gain(voice, 0, 1000);
  run(30);
  EXPECT_NEAR(audio().gain(voice), 0.5, 1e-9);
  audio().pause_all();
  run(30);
  audio().resume_all();
  audio().set_pitch(mus_shop, 2);
  run(30);
  // 0.5 s at normal pitch, none while paused, then 0.5 s at double pitch: 0.5 + 0 + 1 = 1.5.
  // Below, another 1 s from 0.5 s before the end loops round to 0.5.
  EXPECT_NEAR(audio().position(voice), 1.5, 1e-9);
  audio().set_position(voice, audio().length(mus_shop) - 0.5);
  run(30);
  EXPECT_NEAR(audio().position(voice), 0.5, 1e-9);

  const Voice effect = audio().play(snd_ding);
  EXPECT_NEAR(run_until([&] { return !audio().is_playing(effect); }), audio().length(snd_ding) * 60,
              1);

  audio().set_gain(snd_ding, 0.2);
  runtime().restart();
  run();
  EXPECT_FALSE(audio().is_playing(voice));
  EXPECT_EQ(audio().gain(snd_ding), 1);
}

TEST_F(ServicesTest, SmallCorrectionsOfAPlayheadAreNotHeard) {
  const auto record = [&](const std::string& file, double nudge) {
    SetUp();
    EXPECT_TRUE(audio().record(file));
    const Voice voice = audio().play(mus_shop);
    for (int frame = 0; frame < 120; ++frame) {
      // On odd frames the playhead is set `nudge` seconds ahead of its due place, on even ones
      // exactly there.
      if (frame > 0) audio().set_position(voice, frame / 60.0 + (frame % 2) * nudge);
      run();
    }
    return read_file(file).value();
  };
  const std::string steady = record("steady.wav", 0);
  // The second half must hold sound, or the comparisons below could match silence with silence.
  EXPECT_NE(steady.find_first_not_of('\0', steady.size() / 2), steady.npos);
  EXPECT_TRUE(record("nudged.wav", 0.03) == steady);
  EXPECT_FALSE(record("moved.wav", 0.5) == steady);
}

TEST_F(ServicesTest, AnIniFileKeepsWhatItDoesNotKnowAndIsWrittenOnlyWhenChanged) {
  const std::string original = "[A]\nodd=inf\nword=abc\nkept=1\n";
  ASSERT_TRUE(write_file("a.ini", original));
  IniFile file("a.ini");
  EXPECT_EQ(file.number("A", "odd", 5), 5);
  EXPECT_EQ(file.number("A", "word", 5), 5);
  file.set_number("A", "kept", 1);
  ASSERT_TRUE(file.save());
  EXPECT_EQ(read_file("a.ini"), original);

  // Written as it is, this would add a second section A with kept=2; the last check shows that it
  // does not.
  const std::string awkward = " \"名字\"\n[A]\nkept=2 ";
  file.set_text("B", "name", awkward);
  ASSERT_TRUE(file.save());
  EXPECT_EQ(IniFile("a.ini").text("B", "name", ""), awkward);
  EXPECT_EQ(IniFile("a.ini").number("A", "kept", 0), 1);
}

TEST_F(ServicesTest, AnIniFileSurvivesZeroBytesAndBrokenText) {
  using namespace std::string_literals;
  // The `s` suffix keeps the zero bytes, at the first of which a plain literal would end.
  ASSERT_TRUE(write_file("a.ini", "[A]\r\nname=\xFFx\r\n\0\0\n[oops\n[B]\nkept=\"2.5\"\n"s));
  IniFile file("a.ini");
  EXPECT_EQ(file.text("A", "name", ""), "\uFFFDx");
  file.set_number("A", "new", 1);
  ASSERT_TRUE(file.save());
  EXPECT_EQ(IniFile("a.ini").number("B", "kept", 0), 2.5);
}

TEST_F(ServicesTest, WhatCannotBeReadIsNotReplaced) {
  constexpr off_t gigabyte = 1 << 30;
  ASSERT_TRUE(write_file("huge", "[A]\nkept=1\n"));
  ASSERT_EQ(truncate("huge", gigabyte) | mkdir("folder", 0700) | mkfifo("pipe", 0600), 0);
  for (const char* path : {"huge", "folder", "pipe"}) {
    EXPECT_FALSE(read_file(path)) << path;
    EXPECT_FALSE(write_file(path, "text")) << path;
  }

  IniFile file("huge");
  ASSERT_EQ(truncate("huge", 11), 0);  // By the time of the save, it can be read again.
  file.set_number("A", "new", 1);
  // The file could not be read when `file` was made. Saving now would replace kept=1 with the new
  // key alone, so it is refused.
  EXPECT_FALSE(file.save());
  EXPECT_EQ(read_file("huge"), "[A]\nkept=1\n");
}

TEST_F(ServicesTest, AFullDiskLeavesTheOldFile) {
  ASSERT_TRUE(write_file("deep/er/save", "old"));
  const auto write_to_full_disk = [] {
    // Past the limit this signal would kill the process; ignored, it lets the write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit ten_bytes{10, 10};
    setrlimit(RLIMIT_FSIZE, &ten_bytes);
    // False becomes exit code 0, so the code expected below means that the failure was reported.
    _exit(write_file("deep/er/save", std::string(100, 'n')));
  };
  EXPECT_EXIT(write_to_full_disk(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(read_file("deep/er/save"), "old");
  EXPECT_FALSE(write_file("deep/er/save/below", "text"));
  EXPECT_FALSE(read_file("deep"));
}

TEST_F(ServicesTest, AKillInMidWriteLeavesTheOldFileOrTheNew) {
  const std::string texts[] = {std::string(200000, 'a'), std::string(300000, 'b')};
  ASSERT_TRUE(write_file("save", texts[0]));
  for (int round = 0; round < 40; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Loops only in the child, until the kill. The parent skips it and waits from 1 ms in the
    // first round to 7.63 ms in the last, to strike at different points of a write.
    for (unsigned turn = 0; writer == 0; ++turn) {
      if (!write_file("save", texts[turn % 2])) _exit(1);
    }
    usleep(1000 + 170 * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const auto found = read_file("save");
    ASSERT_TRUE(found == texts[0] || found == texts[1]);
  }
}

TEST(EncodingTest, ReadsBackWhatItWroteAndRefusesDamage) {
  // Values that are easily changed on the way: 0.1 + 0.2 needs 17 digits, and the text "12" must
  // not come back as a number.
  const StoredMap map{{0, "名字\n\"x\""}, {1, 0.1 + 0.2}, {2, "12"}, {-3, -1e300}};
  const std::string line = encode_map(map);
  EXPECT_EQ(decode_map(line), map);
  EXPECT_EQ(line.find('\n'), line.npos);
  for (std::size_t cut = 0; cut < line.size(); ++cut) EXPECT_FALSE(decode_map(line.substr(0, cut)));
  // Deep nesting must be refused rather than exhaust the stack.
  EXPECT_FALSE(decode_map(std::string(200000, '[')));

  const std::vector<std::uint8_t> bytes{'M', 'a', 0xFF, 0};
  EXPECT_EQ(encode_base64(bytes), "TWH/AA==");
  EXPECT_EQ(decode_base64("TWH/AA=="), bytes);
  for (const char* damaged : {"TWH/AA=", "TW=/AA==", "TWH!AA=="})
    EXPECT_FALSE(decode_base64(damaged));
}

}  // namespace
