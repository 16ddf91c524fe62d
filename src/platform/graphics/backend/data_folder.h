#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/base/startup_error.h"

/// Where the asset build has put the pictures, fonts and shaders.
class DataFolder {
 public:
  explicit DataFolder(std::string path) : path_(std::move(path)) {}

  /// The file's full path. Throws StartupError when it is missing or empty.
  std::string find(std::string_view file) const;
  /// What to throw for a file that is there but cannot be used.
  StartupError damaged(std::string_view file, std::string_view detail) const;

 private:
  StartupError error(std::string_view file, std::string_view problem) const;

  std::string path_;
};
