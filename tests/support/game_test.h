#pragma once

#include "core/rooms.h"
#include "game/game.h"
#include "support/engine_test.h"

/// Starts the real game without video, as on a first launch.
class GameTest : public EngineTest {
 protected:
  GameTest() { launch(); }

  /// Starts the game afresh. The folder keeps its files.
  void launch(Video video = Video::none) { start(vellhaven(), video); }
  /// Goes to a room in which nothing stands but `world` and its services.
  void enter_empty_room() { enter(room_start); }
};
