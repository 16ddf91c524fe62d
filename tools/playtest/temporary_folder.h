#pragma once

#include <string>

/// An empty folder that is the working directory for as long as this object lives.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

 private:
  std::string previous_;
  std::string path_;
};
