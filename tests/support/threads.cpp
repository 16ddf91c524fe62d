#include "support/threads.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

/// The kernel's flag for a thread that has begun to end (PF_EXITING).
constexpr unsigned long exiting_flag = 0x4;

/// A thread that another has joined may still be listed for a moment while it ends.
bool is_ending(const std::filesystem::path& task) {
  std::ifstream file(task / "stat");
  std::string stat;
  if (!std::getline(file, stat)) return true;
  // After the name in parentheses: the state, five numbers, then the flags.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string state;
  long number = 0;
  unsigned long flags = 0;
  fields >> state >> number >> number >> number >> number >> number >> flags;
  return !fields || (flags & exiting_flag) != 0;
}

}  // namespace

std::set<int> running_threads() {
  std::set<int> threads;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    if (!is_ending(entry.path())) threads.insert(std::stoi(entry.path().filename().string()));
  }
  return threads;
}
