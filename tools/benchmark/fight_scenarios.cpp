/*
 * Replays a recorded winning run through the playtest driver and prints the time to the first
 * frame, statistics for the way to the fight and for the fight itself, and the peak memory.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <fstream>
#include <optional>

#include "benchmark/scenarios.h"
#include "core/rooms.h"
#include "playtest/driver.h"

namespace {

void replay_winning_run(Video video) {
  std::optional<Driver> driver;
  const double start_up = mean_ms(1, [&] {
    driver.emplace(1, video).engine().run_frame();
    graphics().finish();
  });
  fmt::print("first frame after {:.0f} ms\n", start_up);

  // That frame is no part of the recorded run.
  driver->run_line("relaunch");
  std::ifstream script(WINNING_RUN);
  // Both loops read on in the same script; the room is tested before a line is taken, so none is
  // lost between them.
  std::string line;
  while (scene().room() != room_battle && std::getline(script, line)) driver->run_line(line);
  fmt::print("to the fight: ");
  driver->run_line("stats");
  while (std::getline(script, line)) driver->run_line(line);
  fmt::print("the fight:    ");
  driver->run_line("stats");

  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("peak memory {} MB\n", usage.ru_maxrss / 1024);
}

}  // namespace

void measure_fight() { replay_winning_run(Video::none); }
void measure_drawn_fight() { replay_winning_run(Video::offscreen); }
