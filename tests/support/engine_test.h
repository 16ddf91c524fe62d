#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/host/engine.h"
#include "platform/platform.h"
#include "playtest/temporary_folder.h"

/// Runs the real frame loop on a fixed clock, in an empty folder of its own.
class EngineTest : public testing::Test {
 protected:
  /// Starts a game, ending the one before it. The folder keeps its files.
  void start(GameDefinition game, Video video = Video::none);
  /// Ends the game and closes its window.
  void end() { engine_.reset(); }

  void run(int frames = 1);
  /// Answers the frames that it took, and fails the test after `limit`.
  int run_until(const std::function<bool()>& done, int limit = 10000);
  /// Goes to a room, without running a frame there.
  void enter(Room room);

  /// Seen from the next frame.
  void hold(Key key) { input().report_key(key, true); }
  void release(Key key) { input().report_key(key, false); }
  /// One frame down and one frame up.
  void tap(Key key);

  Engine& engine() { return *engine_; }

 private:
  TemporaryFolder folder_;
  std::unique_ptr<Engine> engine_;
};
