/*
 * Runs one script, from the named file or else from standard input, in a driver set up by the
 * arguments. It exits with 0 when every line succeeded and with 1 otherwise.
 */
#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "playtest/driver.h"
#include "playtest/script_error.h"

namespace {

constexpr const char* usage = "Usage: vellhaven-playtest [--seed N] [--no-video] [SCRIPT]";

struct Arguments {
  std::uint32_t seed = 1;
  Video video = Video::offscreen;
  std::string script;
};

std::uint32_t parse_seed(std::string_view text) {
  const auto seed = parse_number(text);
  // Only whole numbers from 0 to 4294967295 pass, so the cast below loses nothing; 1.5 differs
  // from its floor and is refused.
  if (!seed || *seed < 0 || *seed > UINT32_MAX || *seed != std::floor(*seed))
    throw ScriptError(usage);
  return static_cast<std::uint32_t>(*seed);
}

Arguments parse_arguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    // A --seed without a number after it falls through to the usage error, as does a second script
    // name.
    if (word == "--seed" && i + 1 < argc) {
      arguments.seed = parse_seed(argv[++i]);
    } else if (word == "--no-video") {
      arguments.video = Video::none;
    } else if (!word.starts_with('-') && arguments.script.empty()) {
      arguments.script = word;
    } else {
      throw ScriptError(usage);
    }
  }
  return arguments;
}

}  // namespace

int main(int argc, char** argv) try {
  const Arguments arguments = parse_arguments(argc, argv);
  std::ifstream file(arguments.script);
  // Without a name the stream fails to open as well, but then it is not used.
  if (!arguments.script.empty() && !file) throw ScriptError("Cannot read " + arguments.script);
  Driver driver(arguments.seed, arguments.video);
  return driver.run_script(arguments.script.empty() ? std::cin : file) ? 0 : 1;
} catch (const std::runtime_error& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
