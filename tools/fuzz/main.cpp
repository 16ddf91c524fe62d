// Tries to break the game: seeded random keys and touches, begun in every room, window and turn, on
// mangled copies of the player's files. It is best run from a sanitizer build:
//
//   vellhaven-fuzz SEED FRAMES [--video]
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "boss/quib/quib_records.h"
#include "core/demo/demo.h"
#include "core/flags/flags.h"
#include "core/player/player.h"
#include "core/settings/options.h"
#include "fuzz/monkey.h"
#include "fuzz/mutation.h"
#include "platform/storage/files.h"
#include "playtest/driver.h"
#include "playtest/script_error.h"
#include "playtest/temporary_folder.h"
#include "playtest/values.h"
#include "touch/pad_layout.h"

namespace {

constexpr int turn_count = 12;
constexpr unsigned seconds_that_are_a_hang = 600;

using Files = std::map<std::string, std::string>;

/// Has the game write one of each file that it reads.
Files sample_files(Driver& driver) {
  Demo_AddInput(InputAction::confirm);
  Demo_StartRecording();
  driver.run_line("wait 20");
  Demo_StopRecording();
  for (int option = 0; option <= static_cast<int>(Option::name); ++option)
    save_option(Option{option});
  driver.run_line("tap 8");
  save_pad_layout({});
  driver.run_line("room room_area_0");
  if (!Player_Save(0) || !Flag_Save(FlagType::dynamic) || !Flag_Save(FlagType::demo) ||
      !Save_QuibInBattle()) {
    throw ScriptError("Cannot write to this folder.");
  }
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
    if (const auto text = read_file(entry.path())) files[entry.path()] = *text;
  }
  return files;
}

/// The scripts that lead to each place where an episode can begin.
std::vector<std::string> openings(const GameDefinition& game) {
  std::vector<std::string> scripts;
  for (const RoomDefinition& room : game.rooms)
    scripts.push_back(fmt::format("room {}", room.room.name));
  for (const char* window : {"ui_menu", "ui_menu_1", "ui_box", "ui_save"}) {
    scripts.push_back(fmt::format("room room_area_0\nwait 2\ncreate {} 0 0", window));
  }
  const std::string battle =
      "set global.debug 1\nset global.quick_start 1\nset flag.2.2 1\nroom room_battle\n";
  scripts.push_back(battle);
  for (int turn = 1; turn < turn_count; ++turn) {
    scripts.push_back(
        fmt::format("{}wait 200\nset battle._turn_number {}\ntap 83", battle, turn - 1));
  }
  return scripts;
}

void lay_out(const Files& samples, bool mangled, Random& dice) {
  for (const auto& [path, text] : samples) {
    if (!write_file(path, mangled ? mutated(text, dice) : text))
      throw ScriptError("Cannot write " + path);
  }
  // The fixed touch zones take over the keys, so most episodes go without them.
  if (dice.integer(0, 5) > 0) std::filesystem::remove("mobile_config.ini");
}

void read_every_file() {
  Player_Load(0);
  Read_QuibInBattle();
  Flag_Load(FlagType::demo);
  Demo_StartPlaying();
}

/// Answers the frames that it ran.
int run_episode(Driver& driver, const std::string& opening, bool mangled, Random& dice) {
  driver.run_line("relaunch");
  rng().seed(dice.integer(0, INT32_MAX));
  if (mangled) read_every_file();
  std::istringstream script(opening);
  driver.run_script(script);  // On mangled files it may get lost, which is no fault.
  if (mangled) Demo_StopPlaying();

  const int length = dice.integer(300, 3600);
  int frames = 0;
  for (; frames < length && driver.engine().is_running(); ++frames) {
    fidget(dice);
    if (mangled && frames % 400 == 100) type_mangled_markup(dice);
    driver.engine().run_frame();
  }
  return frames;
}

}  // namespace

int main(int argc, char** argv) try {
  const bool video = argc == 4 && std::string_view(argv[3]) == "--video";
  if (argc != 3 && !video) throw ScriptError("Usage: vellhaven-fuzz SEED FRAMES [--video]");
  const int seed = parse_whole_number(argv[1]);
  const int wanted_frames = parse_whole_number(argv[2]);

  const TemporaryFolder folder;
  Random dice(seed);
  Driver driver(seed, video ? Video::offscreen : Video::none);
  const Files samples = sample_files(driver);
  const std::vector<std::string> scripts = openings(driver.engine().game());
  int frames = 0;
  std::size_t episodes = 0;
  for (; frames < wanted_frames; ++episodes) {
    alarm(seconds_that_are_a_hang);
    const bool mangled = dice.coin_flip();
    lay_out(samples, mangled, dice);
    frames += run_episode(driver, scripts[(seed + episodes) % scripts.size()], mangled, dice);
  }
  fmt::print("Survived {} frames in {} episodes.\n", frames, episodes);
} catch (const ScriptError& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
