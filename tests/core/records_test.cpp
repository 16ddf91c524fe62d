// What is kept in files: flags, saves, options and the input demo.
#include <algorithm>
#include <filesystem>

#include "core/demo/demo.h"
#include "core/flags/flags.h"
#include "core/globals.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "core/settings/options.h"
#include "platform/storage/files.h"
#include "support/game_test.h"

namespace {

constexpr const char* record_path = "duskmarch_engine./flag/0/static";

using Flags = GameTest;

TEST_F(Flags, ASaveBringsBackTheRecordAndItsSummary) {
  Player_SetName("奥\"{&}\n");
  Player_LvUp(7);
  // The sum is not the double nearest to 0.3, so it comes back equal only if the file keeps every
  // digit.
  Player_SetSpd(0.1 + 0.2);
  ASSERT_TRUE(Player_Save(0));
  const std::string record = Flag_GetRaw(FlagType::static_record);
  EXPECT_TRUE(file_exists(record_path));

  launch();
  Flag_Clear(FlagType::info);  // The continue screen has read it already.
  ASSERT_TRUE(Player_Load(0));
  EXPECT_EQ(Flag_GetRaw(FlagType::static_record), record);
  EXPECT_EQ(Player_GetSpd(), 0.1 + 0.2);
  EXPECT_EQ(Flag_GetText(InfoFlag::name), "奥\"{&}\n");
  EXPECT_EQ(Flag_Get(InfoFlag::lv), 7);
  EXPECT_EQ(Flag_GetRoom(InfoFlag::room), room_beginning);
}

TEST_F(Flags, AFailedSaveSaysSoAndLeavesTheSummaryAlone) {
  ASSERT_TRUE(Player_Save(0));
  const auto summary = read_file(Flag_GetSavePath(FlagType::info));
  // The file has to go before a directory can take its name. The directory then makes the write of
  // the record fail while the summary's path stays writable.
  std::filesystem::remove(record_path);
  std::filesystem::create_directories(std::string(record_path) + "/in_the_way");

  Player_LvUp(5);
  EXPECT_FALSE(Player_Save(0));
  EXPECT_EQ(read_file(Flag_GetSavePath(FlagType::info)), summary);
  EXPECT_FALSE(Flag_Save(FlagType::temporary));
}

TEST_F(Flags, ADamagedFileChangesNothingAndIsKept) {
  // Taken before the gold is set, so a load that took over even part of a damaged copy would show
  // up as a lost 77.
  const std::string line = Flag_GetRaw(FlagType::static_record);
  Player_SetGold(77);
  EXPECT_FALSE(Flag_Load(FlagType::static_record));
  // One copy lacks its last character, one is empty and one has a character too many in front.
  for (const std::string& damaged : {line.substr(0, line.size() - 1), std::string(), "x" + line}) {
    ASSERT_TRUE(write_file(record_path, damaged));
    EXPECT_FALSE(Flag_Load(FlagType::static_record));
    EXPECT_FALSE(Player_Load(0));
    EXPECT_EQ(Player_GetGold(), 77);
    EXPECT_EQ(read_file(record_path), damaged);
  }
}

TEST_F(Flags, NonsenseInASlotReadsAsMissing) {
  Flag_SetText(StaticFlag::hp, "many");
  Flag_Set(StaticFlag::name, 5);
  Flag_Set(StaticFlag::room, 12345);
  // 1e300 fits no integer type, so it has to be turned away before it is converted to a class. The
  // camera below is a real class but no item.
  Flag_Set(StaticFlag::first_item, 1e300);
  Flag_SetClass(StaticFlag::weapon, find_class("camera"));
  EXPECT_EQ(Flag_Get(StaticFlag::hp, -7), -7);
  EXPECT_EQ(Player_GetName(), "");
  EXPECT_FALSE(Flag_GetRoom(StaticFlag::room));
  EXPECT_EQ(Item_GetNumber(), 0);
  EXPECT_EQ(Item_GetWeapon(), nullptr);
}

TEST_F(Flags, TypesAndPaths) {
  // There is nothing to clear until the record exists, and merely reading it creates it.
  EXPECT_FALSE(Flag_Clear(FlagType::dynamic));
  Flag_GetRaw(FlagType::dynamic);
  EXPECT_TRUE(Flag_Clear(FlagType::dynamic));

  Flag_SetSaveSlot(3);
  // The slot is a directory for the dynamic record and the file's own name for a demo; settings
  // are shared by all slots.
  EXPECT_EQ(Flag_GetSavePath(FlagType::dynamic), "./duskmarch_engine./flag/3/dynamic");
  EXPECT_EQ(Flag_GetSavePath(FlagType::demo), "./duskmarch_engine./flag/demo/3");
  EXPECT_EQ(Flag_GetSavePath(FlagType::settings), "./duskmarch_engine./flag/settings");
}

using Options = GameTest;

TEST_F(Options, CarelessEditsAreClampedOrIgnored) {
  ASSERT_TRUE(write_file("options.ini",
                         "[Settings]\nVolume=7\nEffect=3\nInfo=yes\nBorder=2\n"
                         "[Data]\nRecord_Phase1=-1\nDeath_Count=1e99\nName=Orlen\n"));
  launch();
  EXPECT_EQ(global().game_volume, 1);
  EXPECT_EQ(global().effect, EffectLevel::full);
  EXPECT_FALSE(global().info);
  EXPECT_TRUE(global().border);
  EXPECT_EQ(global().record_phase1, Grade::cleared);
  // The count is held below the largest int, so that one more death cannot overflow it.
  EXPECT_LT(global().death_count, std::numeric_limits<int>::max());
  EXPECT_EQ(Player_GetName(), "Orlen");
}

TEST_F(Options, OnlyTheSavedKeyReachesTheFile) {
  global().game_volume = 0.37;
  // The spaces at both ends belong to the name and have to survive the file.
  global().name = " 奥伦 ";
  global().death_count = 4;
  save_option(Option::game_volume);
  save_option(Option::name);
  launch();
  EXPECT_EQ(global().game_volume, 0.37);
  EXPECT_EQ(global().name, " 奥伦 ");
  // The 4 was never saved, so the restart drops it.
  EXPECT_EQ(global().death_count, 0);
}

TEST_F(Options, AnUnwritableSettingHoldsAndIsReportedOnce) {
  // A directory under the file's name makes every write fail. Of the two failed saves only the
  // first may print a line, and the value holds in memory.
  std::filesystem::create_directories("options.ini/in_the_way");
  global().game_volume = 0.5;
  testing::internal::CaptureStderr();
  save_option(Option::game_volume);
  save_option(Option::game_volume);
  EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
  EXPECT_EQ(global().game_volume, 0.5);
}

TEST_F(Options, PhaseOneRecordsOnlyImprove) {
  const struct {
    double damaged;
    int items;
    double least_damage;
    // The wins build on one another through the file, so their order matters. 55 damage without
    // items betters the grade but not the 40. No damage outranks the two items used, and the last
    // win changes nothing.
    Grade grade;
  } wins[] = {{40, 1, 40, Grade::cleared},
              {55, 0, 40, Grade::no_items},
              {0, 2, 0, Grade::no_damage},
              {15, 0, 0, Grade::no_damage}};
  for (const auto& win : wins) {
    global().damaged = win.damaged;
    global().use_item = win.items;
    record_phase_one_win();
    launch();
    EXPECT_TRUE(global().complete);
    EXPECT_EQ(global().damage_phase1, win.least_damage);
    EXPECT_EQ(global().record_phase1, win.grade);
  }
}

/// Staggers by chance wherever the player steers it.
class wanderer : public Instance {
  INSTANCE_CLASS(wanderer, Instance);

  // The position depends on the random draws as well as on the frames in which keys are down, so a
  // playback has to restore both to end in the same place.
  void on_step() override {
    if (Input_IsHeld(InputAction::right)) x += rng().real(1, 2);
    if (Input_IsPressed(InputAction::confirm)) y += rng().real(1, 2);
  }
};
DEFINE_CLASS(wanderer);

class Demo : public GameTest {
 protected:
  Demo() {
    enter_empty_room();
    // The inputs have to be named before a recording starts, as the list is closed while one runs.
    Demo_AddInput(InputAction::confirm);
    Demo_AddInput(InputAction::right);
  }
};

TEST_F(Demo, APlaybackRepeatsTheRun) {
  rng().seed(99);
  auto& recorded = create<wanderer>();
  ASSERT_TRUE(Demo_StartRecording());
  hold(Key::right);
  run(10);
  tap(Key::z);
  release(Key::right);
  run(3);
  ASSERT_TRUE(Demo_StopRecording());
  const Vec2 end = recorded.position();
  // Without the sideways step from the confirm key, the comparison at the end would not show that
  // a short press is replayed.
  ASSERT_GT(end.y, 0);
  ASSERT_TRUE(Flag_Save(FlagType::demo));

  launch();
  enter_empty_room();
  ASSERT_TRUE(Flag_Load(FlagType::demo));
  // Another seed than the recorded 99, so the positions agree only if the playback brings back its
  // own.
  rng().seed(5);
  auto& replayed = create<wanderer>();
  ASSERT_TRUE(Demo_StartPlaying());
  EXPECT_FALSE(Demo_StartRecording());
  // The real key is held throughout and must not count during playback. The 30 frames also run
  // past the end of the recording, and the key is read again once playback stops.
  hold(Key::right);
  run(30);
  EXPECT_EQ(replayed.position(), end);
  ASSERT_TRUE(Demo_StopPlaying());
  EXPECT_TRUE(Input_IsHeld(InputAction::right));
}

TEST_F(Demo, TheRecordingSkipsPausesAndOutlivesARoom) {
  // Confirm was already added by the fixture, and an input is taken only once.
  EXPECT_FALSE(Demo_AddInput(InputAction::confirm));
  Demo_StartRecording();
  EXPECT_FALSE(Demo_AddInput(InputAction::up));
  EXPECT_FALSE(Demo_ClearInput());
  hold(Key::right);
  run();
  EXPECT_TRUE(Demo_PauseRecording());
  EXPECT_FALSE(Demo_PauseRecording());
  run(5);
  EXPECT_TRUE(Demo_ResumeRecording());
  enter_empty_room();
  run();
  Demo_StopRecording();
  const std::vector<std::uint8_t> bytes{1, 0, 0, 0, 2, 4, 3, 2, 0, 0, 0, 60, 0, 2, 60, 0, 1};
  EXPECT_EQ(decode_base64(Flag_GetText(demo_recording_flag)), bytes);
}

TEST_F(Demo, ABrokenRecordingIsRefused) {
  const auto plays = [](const std::string& text) {
    Flag_SetText(demo_recording_flag, text);
    const bool started = Demo_StartPlaying();
    // Stopping succeeds only if something was playing. It also clears the way for the next
    // attempt.
    EXPECT_EQ(Demo_StopPlaying(), started);
    return started;
  };
  std::vector<std::uint8_t> bytes{1, 0, 0, 0, 1, 4, 2, 0, 0, 0, 60, 2, 60, 1};
  EXPECT_TRUE(plays(encode_base64(bytes)));
  // Every shorter piece is tried, from no bytes at all to one byte short of the whole.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(plays(encode_base64({bytes.data(), size}))) << size;
  }
  bytes[9] = 0xFF;
  EXPECT_FALSE(plays(encode_base64(bytes)));
  EXPECT_FALSE(plays("not base64!"));
}

}  // namespace
