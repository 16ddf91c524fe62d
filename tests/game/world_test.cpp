/*
 * Checks the game-wide rules outside any one window or battle: restarting, play time, frame skip,
 * debug speed, full screen and kept rooms, each by running exact numbers of frames or tapping
 * keys.
 */
#include "core/flags/flags.h"
#include "core/frame_skip.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "core/settings/options.h"
#include "support/game_test.h"

namespace {

using World = GameTest;

TEST_F(World, F2StartsAfreshFromTheOptionsFile) {
  EXPECT_EQ(scene().room(), room_beginning);
  EXPECT_EQ(Player_GetName(), "Player");
  global().start = global().debug = true;
  save_option(Option::start);
  Player_Hurt(5);

  tap(Key::f2);
  EXPECT_EQ(scene().room(), room_menu);
  EXPECT_EQ(Flag_GetRoom(StaticFlag::room), room_menu);
  EXPECT_FALSE(global().debug);
  EXPECT_EQ(Player_GetHp(), 20);
}

TEST_F(World, ASecondOfPlayTimeIs61Frames) {
  // Ten seconds take 610 frames, so after 609 the clock must still read 9.
  run(609);
  EXPECT_EQ(Flag_Get(StaticFlag::play_seconds), 9);
  run();
  EXPECT_EQ(Flag_Get(StaticFlag::play_seconds), 10);
}

TEST_F(World, FrameSkipDrawsOneFrameInSeveral) {
  EXPECT_FALSE(Game_SetFrameSkip(-1));
  Game_SetFrameSkip(2);
  for (const bool drawn : {false, false, true, false, false, true}) {
    run();
    EXPECT_EQ(display().drawing, drawn);
  }
}

TEST_F(World, DebugSpeedsWrapRound) {
  enter_empty_room();
  tap(Key::f6);
  EXPECT_EQ(runtime().game_speed(), 60);
  hold(Key::y);
  tap(Key::l);
  // F6 did nothing before Y and L were pressed. Now it climbs to 120 and wraps to 5, and two steps
  // back from 15 wrap to 120 again.
  for (const int speed : {75, 120, 5, 15}) {
    tap(Key::f6);
    EXPECT_EQ(runtime().game_speed(), speed);
  }
  tap(Key::f5);
  tap(Key::f5);
  EXPECT_EQ(runtime().game_speed(), 120);
}

TEST_F(World, OnlyAPlainF4TogglesFullScreen) {
  tap(Key::f4);
  EXPECT_TRUE(window().is_fullscreen());
  hold(Key::alt);
  tap(Key::f4);
  EXPECT_TRUE(window().is_fullscreen());
}

TEST_F(World, AKeptRoomIsRestoredOnlyOnce) {
  enter_empty_room();
  const Ref<Instance> left_behind = create(*find_class("item"));
  scene().set_room_persistent(true);
  // The room is marked only once, so leaving it a second time discards the instance.
  for (const bool restored : {true, false}) {
    enter(room_credits);
    enter_empty_room();
    EXPECT_EQ(static_cast<bool>(left_behind), restored);
  }
}

}  // namespace
