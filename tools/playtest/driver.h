#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/engine.h"
#include "platform/storage/encoding.h"

/// Plays the real game on a fixed clock by the commands of a script; see README.md.
class Driver {
 public:
  Driver(std::uint32_t seed, Video video);

  /// Runs each line as soon as it is read. False, after a line on standard error, when one fails.
  bool run_script(std::istream& script);
  /// Throws ScriptError when the line fails.
  void run_line(std::string_view line);

  void run_frame();
  Engine& engine() { return *engine_; }

 private:
  using Words = std::vector<std::string>;

  StoredValue read(std::string_view name) const;

  // The commands. Each receives the words after its name.
  void wait(const Words& words);
  void hold(const Words& words);
  void release(const Words& words);
  void tap(const Words& words);
  void touch(const Words& words);
  void lift(const Words& words);
  void until(const Words& words);
  void expect(const Words& words);
  void print(const Words& words);
  void set(const Words& words);
  void room(const Words& words);
  void create(const Words& words);
  void shot(const Words& words);
  void record(const Words& words);
  void stats(const Words& words);
  void relaunch(const Words& words);
  void window(const Words& words);

  void require_running() const;

  EngineOptions options_;
  std::optional<Engine> engine_;
  std::int64_t frames_ = 0;
  std::vector<double> frame_ms_;  ///< Since the last `stats`.
};
