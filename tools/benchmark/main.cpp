// Measures what a frame costs. Run it on an idle machine:
//
//   build/vellhaven-benchmark [fight] [drawn-fight] [sprites] [tweens]
#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "benchmark/scenarios.h"
#include "playtest/temporary_folder.h"

int main(int argc, char** argv) {
  const struct {
    std::string_view name;
    void (*run)();
  } scenarios[] = {{"fight", measure_fight},
                   {"drawn-fight", measure_drawn_fight},
                   {"sprites", measure_sprites},
                   {"tweens", measure_tweens}};

  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  for (const auto& [name, run] : scenarios) {
    if (!wanted.empty() && std::ranges::find(wanted, name) == wanted.end()) continue;
    fmt::print("== {}\n", name);
    const TemporaryFolder folder;
    run();
  }
}
