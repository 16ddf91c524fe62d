/*
 * Makes a uniquely named folder and works in it until destruction, which steps back out before
 * deleting it.
 */
#include "playtest/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder()
    : previous_(fs::current_path()), path_(fs::temp_directory_path() / "vellhaven-XXXXXX") {
  // mkdtemp writes the final name over the X's in path_.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
  fs::current_path(path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}
