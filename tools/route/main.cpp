// Searches for a way through the whole fight by key presses alone, with as little damage as it can,
// and saves it as a playtest script:
//
//   build/vellhaven-route SCRIPT
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "battle/controller/battle_script.h"
#include "platform/scene/instances.h"
#include "platform/storage/files.h"
#include "playtest/temporary_folder.h"
#include "route/checkpoint.h"
#include "route/look_ahead.h"
#include "route/route_script.h"

namespace {

constexpr int rounds_before_backing_off = 4;
constexpr int rounds_before_taking_a_hit = 400;
constexpr double most_damage = 90;

class Search {
 public:
  std::string run() {
    finish_loading();
    for (int stuck = 0; !best_.wins;) {
      stuck = advance() ? 0 : stuck + 1;
      if (stuck % 25 == 24) report("still searching");
      if (stuck < rounds_before_taking_a_hit) continue;
      allow_a_hit();
      stuck = 0;
    }
    fly_to(best_.reach());
    return script_.finish(pilot_);
  }

 private:
  /// One round of tries. Answers whether it got farther than ever.
  bool advance() {
    const int before = plan_.reach();
    plan_ = improve(pilot_, plan_, damage_allowed_, dice_);
    idle_rounds_ = plan_.reach() > before ? 0 : idle_rounds_ + 1;
    if (idle_rounds_ == rounds_before_backing_off) back_off();
    if (plan_.reach() <= best_.reach()) return false;
    best_ = plan_;
    fly_to(best_.reach() - longest_look_back);
    return true;
  }

  /// A dead end is often chosen well before it shows.
  void back_off() {
    plan_.steering.resize(dice_.integer(pilot_.frame(), plan_.reach()));
    idle_rounds_ = 0;
  }

  /// Says where the best plan ends.
  void report(const char* news) {
    const Checkpoint checkpoint;
    while (pilot_.frame() < best_.reach()) pilot_.fly(best_.steering[pilot_.frame()]);
    fmt::print("  {} at turn {}, state {}, time {}\n", news, pilot_.turn(),
               static_cast<int>(Battle_GetState()), the<battle_turn>().time);
    checkpoint.rewind();
  }

  void allow_a_hit() {
    report("taking a hit");
    if (++damage_allowed_ > most_damage) throw std::runtime_error("No way through was found.");
    plan_ = best_;
  }

  void fly_to(int frame) {
    while (pilot_.frame() < frame) {
      const int turn = pilot_.turn();
      script_.note(pilot_, pilot_.fly(best_.steering[pilot_.frame()]));
      if (pilot_.turn() > std::max(turn, 0))
        fmt::print("turn {}: {} damage so far\n", turn, pilot_.damage());
    }
  }

  Pilot pilot_;
  RouteScript script_;
  Random dice_{1};
  Plan plan_;
  Plan best_;
  double damage_allowed_ = 0;
  int idle_rounds_ = 0;
};

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("Usage: vellhaven-route SCRIPT");
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::string path = std::filesystem::absolute(argv[1]);
  const TemporaryFolder folder;
  if (!write_file(path, std::make_unique<Search>()->run()))
    throw std::runtime_error("Cannot write the script.");
} catch (const std::runtime_error& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
