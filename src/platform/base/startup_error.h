#pragma once

#include <stdexcept>

/// Something the program cannot run without is missing. The text is for the player: it says what
/// is wrong and what to do.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
