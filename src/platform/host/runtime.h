#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/random.h"
#include "platform/graphics/display.h"
#include "platform/scene/scene.h"

class Engine;
struct GameDefinition;

/// One run of the game, from its first room to a restart or the end. It owns everything that lives
/// that long, so a fresh one has forgotten it all.
class Runtime {
 public:
  enum class Request { none, restart, quit };

  Runtime(const GameDefinition& game, Engine& engine);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  /// Both take place once End Step has run. Asked for in the same frame, quitting wins.
  void restart() {
    if (request_ != Request::quit) request_ = Request::restart;
  }
  void quit() { request_ = Request::quit; }
  Request request() const { return request_; }

  /// In frames a second.
  int game_speed() const { return game_speed_; }
  void set_game_speed(int speed) { game_speed_ = speed > 0 ? speed : 1; }
  /// The rate really reached; on a fixed clock, the game speed.
  int measured_speed() const;
  /// A seed from the clock, or the fixed one that the program was started with.
  std::uint32_t fresh_seed() const;
  const AssetCatalog& assets() const;

  /// The one `T` of this run, made when first asked for.
  template <class T>
  T& registry() {
    static const std::size_t slot = next_registry_slot();
    if (slot >= registries_.size()) registries_.resize(slot + 1);
    if (!registries_[slot]) {
      auto made = std::make_shared<T>();  // This may ask for further registries.
      registries_[slot] = std::move(made);
    }
    return *static_cast<T*>(registries_[slot].get());
  }

  Scene& scene() { return scene_; }
  Random& random() { return random_; }
  Display& display() { return display_; }

 private:
  static std::size_t next_registry_slot();

  Engine& engine_;
  std::vector<std::shared_ptr<void>> registries_;
  Scene scene_;
  Random random_;
  Display display_;
  int game_speed_ = 60;
  Request request_ = Request::none;
};

/// The run that is going on.
Runtime& runtime();

/// Where a module keeps what would otherwise be a global: `registry<MusicSlots>()`.
template <class T>
T& registry() {
  return runtime().registry<T>();
}
