// What a long evening, a bad disk or a broken installation must not do to the game.
#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>

#include "assets/fonts.h"
#include "assets/shaders.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/encounter/encounter.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "platform/base/startup_error.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

class EnduranceTest : public GameTest {
 protected:
  /// The sanitizers keep a heap of their own, and report leaks themselves.
  void expect_flat_memory(const std::function<void()>& round) {
    const auto bytes_in_use = [] {
      // Adds the blocks in use on the heap to those mapped on their own, which malloc counts
      // apart. The sum is a double because memory may also shrink, and an unsigned difference
      // would wrap round to a huge number.
      return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
    };
    // Caches and pools may fill during the first five rounds. The fifty that follow may then add
    // less than 50,000 bytes together, about 1,000 a round.
    for (int warm_up = 0; warm_up < 5; ++warm_up) round();
    const double before = bytes_in_use();
    for (int rounds = 0; rounds < 50; ++rounds) round();
    EXPECT_LT(bytes_in_use() - before, 50'000);
  }

  void fight_a_while() {
    Encounter_Start(1, {.animation = false});
    run(300);
    ASSERT_EQ(scene().room(), room_battle);
  }

  void be_defeated() {
    fight_a_while();
    Player_Hurt(999);
    run(400);
    tap(Key::c);
    run_until([] { return scene().room() == room_corridor; });
  }
};

TEST_F(EnduranceTest, FiftyRestartsLeaveMemoryFlat) {
  expect_flat_memory([&] {
    fight_a_while();
    tap(Key::f2);
  });
}

TEST_F(EnduranceTest, FiftyDefeatsLeaveMemoryFlat) {
  enter(room_corridor);
  expect_flat_memory([&] { be_defeated(); });
  // Five warm-up rounds and fifty measured ones.
  EXPECT_EQ(global().death_count, 55);
}

TEST_F(EnduranceTest, AFolderThatCannotBeWrittenIsSurvived) {
  const auto play_locked_out = [&] {
    constexpr uid_t nobody = 65534;
    // The folder is locked before the user is changed, since only its owner or root may do so.
    // Root ignores the permission bits, so a test run as root must give up that identity to be
    // locked out at all.
    fs::permissions(".", fs::perms{0555});
    if (getuid() == 0 && setuid(nobody) != 0) _exit(2);
    enter(room_corridor);
    be_defeated();
    tap(Key::backspace);
    // EXPECT_EXIT runs this in a child process, so neither the lost identity nor _exit reaches the
    // other tests. Code 0 needs one counted death, a refused save and a folder that is still
    // empty.
    _exit(global().death_count == 1 && !Player_Save(0) && fs::is_empty(".") ? 0 : 1);
  };
  EXPECT_EXIT(play_locked_out(), testing::ExitedWithCode(0), "options.ini");
}

TEST(InstallationTest, AMissingOrCutDataFileIsNamed) {
  const TemporaryFolder folder;
  const fs::path installed = fs::read_symlink("/proc/self/exe").parent_path() / "data";
  fs::copy(installed, "data", fs::copy_options::recursive);
  const auto start = [] {
    const Engine engine(
        vellhaven(),
        {.video = Video::offscreen, .audio = AudioOutput::silent, .data_folder = "data"});
  };
  for (const auto file :
       {spr_bone->file, snd_hurt->file, mus_shop->file, font_menu->file, shd_bloom->file}) {
    const std::string path = "data/" + std::string(file);
    const std::string whole = read_file(path).value();
    const auto names_it = testing::ThrowsMessage<StartupError>(testing::HasSubstr(path));
    ASSERT_TRUE(write_file(path, whole.substr(0, whole.size() / 2)));
    EXPECT_THAT(start, names_it) << "cut";
    fs::remove(path);
    EXPECT_THAT(start, names_it) << "missing";
    // Put back whole, so that the next file is the only one at fault when its name is looked for.
    ASSERT_TRUE(write_file(path, whole));
  }
}

}  // namespace
