/*
 * Runs an engine against the real clock, sleeping between frames, and turns a failed start into a
 * message and an exit status.
 */
#include "platform/host/play.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/base/startup_error.h"
#include "platform/host/engine.h"
#include "platform/host/frame_pacer.h"

namespace {

void run_in_real_time(Engine& engine) {
  FramePacer pacer(FramePacer::Clock::now());
  // The check follows each frame, so the body, which needs runtime(), is not entered after the
  // frame that quits.
  for (engine.run_frame(); engine.is_running(); engine.run_frame()) {
    const auto next_frame = pacer.frame_done(FramePacer::Clock::now(), runtime().game_speed());
    if (const auto speed = pacer.measured_speed()) engine.set_measured_speed(*speed);
    // A time already past returns at once, which is how a late frame catches up.
    std::this_thread::sleep_until(next_frame);
  }
}

}  // namespace

int play(GameDefinition game) {
  try {
    Engine engine(game, {});
    run_in_real_time(engine);
    return EXIT_SUCCESS;
  } catch (const StartupError& error) {
    std::fprintf(stderr, "%s cannot start. %s\n", game.title.c_str(), error.what());
    return EXIT_FAILURE;
  }
}
