#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio.h"
#include "platform/graphics/graphics.h"
#include "platform/host/game_definition.h"
#include "platform/host/runtime.h"
#include "platform/host/window.h"
#include "platform/input/input.h"

struct EngineOptions {
  Video video = Video::window;
  AudioOutput audio = AudioOutput::device;
  /// Stands in wherever the game would seed from the clock.
  std::optional<std::uint32_t> seed = {};
  /// Empty for the folder "data" beside the executable.
  std::string data_folder = {};
};

/// The devices, which outlive a restart, and the run that uses them. There is one at a time.
class Engine {
 public:
  /// Opens the devices and starts the game. Throws StartupError when something is missing.
  Engine(GameDefinition game, EngineOptions options);
  Engine(const Engine&) = delete;
  ~Engine();

  /// False once the game has quit; `runtime()` and all that hangs from it are gone then.
  bool is_running() const { return runtime_ != nullptr; }
  /// Runs one frame, without waiting for its time.
  void run_frame();

  const GameDefinition& game() const { return game_; }
  std::uint32_t fresh_seed() const;
  /// Told by whoever keeps the frames in step with a real clock.
  void set_measured_speed(int frames_per_second) { measured_speed_ = frames_per_second; }
  std::optional<int> measured_speed() const { return measured_speed_; }

  Window& window() { return *window_; }
  Graphics& graphics() { return graphics_; }
  Audio& audio() { return audio_; }
  Input& input() { return input_; }

 private:
  void start_run();
  void end_run();

  GameDefinition game_;
  std::optional<std::uint32_t> fixed_seed_;
  std::string data_folder_;
  // Graphics lets go of its textures and programs while the window's context is still there.
  std::unique_ptr<Window> window_;
  Graphics graphics_;
  Audio audio_;
  Input input_;
  std::unique_ptr<Runtime> runtime_;
  std::optional<int> measured_speed_;
};
