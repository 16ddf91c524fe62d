/*
 * Opens the devices and carries a run through its frames: poll the input, step the scene, then
 * either obey a request to end or restart, or draw and present, and last advance the audio. The
 * free functions at the end reach the devices through one shared pointer, so they may be called
 * only while an engine exists.
 */
#include "platform/host/engine.h"

#include <chrono>
#include <filesystem>
#include <utility>

namespace {

Engine* current_engine = nullptr;

std::string data_beside_executable() {
  // Should the link be unreadable, the path is empty and the answer is plain "data", relative to
  // the working folder.
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "data";
}

std::string icon_file(Sprite icon, const std::string& data_folder) {
  return icon ? data_folder + "/" + std::string(icon->file) : "";
}

}  // namespace

Engine::Engine(GameDefinition game, EngineOptions options)
    : game_(std::move(game)),
      fixed_seed_(options.seed),
      data_folder_(options.data_folder.empty() ? data_beside_executable() : options.data_folder),
      window_(open_window({.video = options.video,
                           .title = game_.title,
                           .size = game_.size,
                           .icon_file = icon_file(game_.icon, data_folder_)})),
      graphics_(game_.assets, data_folder_, game_.size, options.video != Video::none),
      audio_(game_.assets, data_folder_, options.audio) {
  // This comes before the run starts, as whatever the run calls finds the devices through this
  // pointer.
  current_engine = this;
  start_run();
}

Engine::~Engine() {
  end_run();
  current_engine = nullptr;
}

void Engine::start_run() {
  runtime_ = std::make_unique<Runtime>(game_, *this);
  // Starting the scene waits until runtime_ holds the new run.
  runtime_->scene().start_game();
}

void Engine::end_run() {
  // The run goes first, since its ending may still use the audio and the input.
  runtime_.reset();
  audio_.reset();
  input_.reset();
}

void Engine::run_frame() {
  if (!runtime_) return;
  // Closing the window only asks to quit: the scene still takes this frame's step before the run
  // ends.
  if (!window_->poll(input_, runtime_->display().gui)) runtime_->quit();
  input_.begin_frame();

  Scene& scene = runtime_->scene();
  scene.step();
  // Read now, because end_run() below destroys the runtime while the audio still needs the length
  // of the frame.
  const double frame_seconds = 1.0 / runtime_->game_speed();
  if (const Runtime::Request request = runtime_->request(); request != Runtime::Request::none) {
    end_run();
    if (request == Runtime::Request::restart) start_run();
  } else if (!scene.change_room() && scene.animate_and_draw(window_->size())) {
    // In a frame where change_room() answers true, nothing is drawn or shown.
    window_->present(runtime_->game_speed());
  }
  audio_.advance(frame_seconds);
}

std::uint32_t Engine::fresh_seed() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return fixed_seed_.value_or(static_cast<std::uint32_t>(now.count()));
}

Window& window() { return current_engine->window(); }
Graphics& graphics() { return current_engine->graphics(); }
Audio& audio() { return current_engine->audio(); }
Input& input() { return current_engine->input(); }
