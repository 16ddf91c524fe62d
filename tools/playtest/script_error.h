#pragma once

#include <stdexcept>

/// A line of a script failed or made no sense. The text says what was found.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
