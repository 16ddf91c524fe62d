/*
 * Starts engines for the tests and steps them frame by frame, so that waiting is counted in frames
 * rather than in time.
 */
#include "support/engine_test.h"

#include <utility>

void EngineTest::start(GameDefinition game, Video video) {
  // The old engine must be gone first: the assignment alone would build the new one while the old
  // still lives.
  engine_.reset();
  engine_ = std::make_unique<Engine>(
      std::move(game), EngineOptions{.video = video, .audio = AudioOutput::silent, .seed = 1});
}

void EngineTest::run(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine_->run_frame();
}

int EngineTest::run_until(const std::function<bool()>& done, int limit) {
  int frames = 0;
  for (; frames < limit && !done(); ++frames) run();
  EXPECT_TRUE(done()) << "Still waiting after " << limit << " frames";
  return frames;
}

void EngineTest::enter(Room room) {
  ASSERT_TRUE(scene().go_to(room)) << "No such room: " << room.name;
  scene().change_room();
}

void EngineTest::tap(Key key) {
  hold(key);
  run();
  release(key);
  run();
}
