/*
 * Plays the first five turns of the fight and checks when they end, what they clean up, and the
 * special rules of turns two and four. QuibFight brings the game to a given turn, and run_to then
 * steps to a frame of that turn's own clock. That clock can stand still while dialogue is open, so
 * frames run and turn time are not the same thing.
 */
#include <algorithm>

#include "battle/arena/battle_board.h"
#include "battle/arena/battle_board_cover.h"
#include "battle/arena/battle_board_extra_rect.h"
#include "battle/bullets/battle_platform.h"
#include "battle/overlays/battle_dialog_enemy.h"
#include "battle/soul/battle_soul_blue.h"
#include "battle/soul/battle_soul_red.h"
#include "boss/bullets/makers.h"
#include "boss/quib/battle_orange_bone.h"
#include "boss/quib_fight.h"
#include "core/screen/camera.h"

namespace {

using EarlyTurns = QuibFight;

struct Ending {
  int turn;
  int frame;
};

TEST_F(EarlyTurns, EachEndsOnItsFrameAndLeavesTheStageAsItFoundIt) {
  for (const auto [turn, frame] : {Ending{1, 700}, {2, 960}, {3, 940}, {4, 900}, {5, 930}}) {
    SCOPED_TRACE(turn);
    launch();
    start_turn(turn);
    // Stops one frame short, so that the turn has to be running here and over after a single
    // further frame.
    run_to(frame - 1);
    ASSERT_EQ(Battle_GetState(), BattleState::turn);
    run();
    ASSERT_EQ(Battle_GetTurnNumber(), turn + 1);
    EXPECT_FALSE(any<battle_turn>() || any<battle_bullet>() || any<battle_platform>());
    EXPECT_FALSE(any<battle_board_extra_rect>() || any<battle_board_cover>());
    EXPECT_TRUE(any<battle_soul_red>());

    // Gives the arena and the enemy time to return before their resting places are compared.
    run(90);
    const battle_board& arena = the<battle_board>();
    EXPECT_EQ(Battle_GetState(), BattleState::menu);
    EXPECT_EQ(arena.position(), menu_board_center);
    // The arena may have made whole turns, so 360 has to count as 0.
    EXPECT_EQ(wrap_degrees(arena.angle), 0);
    EXPECT_EQ(arena.borders.size(), 1U);
    EXPECT_EQ(the<camera>().angle, 0);
    EXPECT_NEAR(quib().y, 187, 5);  // The opening turn leaves him 5 px higher.
    EXPECT_EQ(quib().alpha, 1);
    EXPECT_EQ(quib().image_scale_x, 0.5);
  }
}

TEST_F(EarlyTurns, TurnTwoHoldsTheSoulAndItsClockUntilBothLinesAreRead) {
  prepare_turn(2);
  EXPECT_TRUE(any<battle_orange_bone>());
  confirm_until([] { return !any<battle_orange_bone>(); });
  EXPECT_TRUE(any<battle_orange_bone_shard>());
  EXPECT_EQ(run_until([] { return any<battle_dialog_enemy>(); }), 29);

  const Vec2 frozen_at = the<battle_soul>().position();
  // Stays held to the end of the test: the soul must ignore it while the lines are open and move
  // left as soon as the clock runs.
  hold(Key::left);
  run(600);
  EXPECT_EQ(Battle_GetState(), BattleState::turn);
  EXPECT_EQ(time(), 0);
  EXPECT_EQ(the<battle_soul>().position(), frozen_at);

  confirm_until([] { return time() > 1; });
  EXPECT_LT(the<battle_soul>().x, frozen_at.x);
}

TEST_F(EarlyTurns, TurnTwoGathersItsStreamsIntoOneColouredComb) {
  start_turn(2);
  run_to(429);
  std::vector<int> teeth;
  for (const auto& bone : all<battle_bullet_bone>()) {
    if (bone.point && bone.type != BulletType::white) teeth.push_back(round_to_int(bone.x));
  }
  // The bones come in order of creation, not of place. Sorted, they are seven teeth 12 px apart
  // around x 320.
  std::ranges::sort(teeth);
  EXPECT_EQ(teeth, (std::vector{284, 296, 308, 320, 332, 344, 356}));
}

TEST_F(EarlyTurns, TurnFourHandsGravityToTheZKeyFromFrame500) {
  start_turn(4);
  run_to(497);
  const battle_soul_blue& soul = the<battle_soul_blue>();
  tap(Key::z);
  EXPECT_EQ(soul.dir, Gravity::up);

  hold(Key::z);
  // An even number of frames: a flip on every one of them would end where it began and not at
  // down.
  run(20);  // One press, however long it is held.
  EXPECT_EQ(soul.dir, Gravity::down);
  EXPECT_GT(soul.move, 1);
  release(Key::z);
  run();

  tap(Key::z);
  EXPECT_EQ(soul.dir, Gravity::up);
  // The flip makes move start afresh; it had passed 1 during the 20 frames before.
  EXPECT_LT(soul.move, 1);
}

}  // namespace
