/*
 * Begins and ends one run, and lets free functions reach it through a shared pointer, which they
 * follow unchecked: they need a run to exist.
 */
#include "platform/host/runtime.h"

#include "platform/host/engine.h"

namespace {
/// What lets the game's free functions find their run without passing it around.
Runtime* current_runtime = nullptr;
}  // namespace

Runtime::Runtime(const GameDefinition& game, Engine& engine)
    : engine_(engine), scene_(game.rooms, game.size), random_(engine.fresh_seed()) {
  // Set after the members are built, so their constructors cannot use runtime().
  current_runtime = this;
}

Runtime::~Runtime() {
  // The game ends while its registries still exist, and they are cleared while runtime() still
  // works.
  scene_.end_game();
  registries_.clear();
  current_runtime = nullptr;
}

int Runtime::measured_speed() const { return engine_.measured_speed().value_or(game_speed_); }

std::uint32_t Runtime::fresh_seed() const { return engine_.fresh_seed(); }

const AssetCatalog& Runtime::assets() const { return engine_.game().assets; }

std::size_t Runtime::next_registry_slot() {
  // Shared by all runs: a type keeps its slot number after a restart, while the registries
  // themselves start empty.
  static std::size_t slots = 0;
  return slots++;
}

Runtime& runtime() { return *current_runtime; }
Scene& scene() { return runtime().scene(); }
Population& population() { return scene().population(); }
Random& rng() { return runtime().random(); }
Display& display() { return runtime().display(); }
