// Measures what a frame costs. Run it on an idle machine:
//
//   build/vellhaven-benchmark [sprites] [tweens]
#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "benchmark/scenarios.h"

int main(int argc, char** argv) {
  const struct {
    std::string_view name;
    void (*run)();
  } scenarios[] = {{"sprites", measure_sprites}, {"tweens", measure_tweens}};

  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  for (const auto& [name, run] : scenarios) {
    if (!wanted.empty() && std::ranges::find(wanted, name) == wanted.end()) continue;
    fmt::print("== {}\n", name);
    run();
  }
}
