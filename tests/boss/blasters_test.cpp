/*
 * Checks the blasters frame by frame: when they charge, fire, hurt and vanish, and then the sample
 * enemy and its turns. The tests place a blaster or turn directly, step a counted number of frames
 * and compare damage, sounds or live instances. The counts add up within a test, so changing one
 * run() shifts the checks after it.
 */
#include "assets/sounds.h"
#include "battle/overlays/battle_damage.h"
#include "boss/sample/battle_enemy_test.h"
#include "boss/sample/sample_turns.h"
#include "core/inventory/inventory.h"
#include "target_practice.h"

namespace {

using Blasters = TargetPractice;
using Samples = TargetPractice;

constexpr Placement above_soul{320, 180, 0};

TEST_F(Blasters, FireFiftyFramesAfterTheirDelayAndRecoilWithTheirBeam) {
  const Ref skull = Battle_MakePB_Normal(
      {.from = {0, 0, 180}, .to = above_soul, .delay = 7, .scale = {1.5, 2}, .beam = 20});
  run();
  EXPECT_TRUE(audio().is_playing(snd_pb_charge));
  // With the frame already run this makes 57: the delay of 7 plus the 50 frames of charge.
  EXPECT_EQ(run_until([] { return any<battle_bullet_beam_normal>(); }), 56);
  EXPECT_EQ(skull->ind, 5);
  EXPECT_DOUBLE_EQ(skull->beam->x2, 2.4);
  run(10);
  // Ten frames of recoil have pushed the skull 22 px up from its target at 180, and the beam must
  // have come along.
  EXPECT_NEAR(skull->y, 158, 1e-9);
  EXPECT_EQ(skull->beam->position(), skull->position());
  EXPECT_EQ(frames_until_none<battle_bullet_beam_normal>(), 30);
  EXPECT_EQ(frames_until_none<battle_bullet_pellocblaster>(), 10);
}

TEST_F(Blasters, ABeamHurtsOnlyWhileItIsBrightAndIgnoresInvincibility) {
  // Far longer than the 224 frames that both rounds take together, so invincibility would cover
  // them all if the beam respected it.
  soul()._inv = 1000;
  // It is bright from its third frame to the third of its fade.
  for (const auto& [hold, damage] : {std::pair{1, 0}, {20, 21}}) {
    Battle_MakePB_Normal({.from = above_soul, .to = above_soul, .beam = hold});
    // The beam comes after 50 frames and is not yet bright in its first two, so 52 frames must
    // cost nothing.
    EXPECT_EQ(damage_in(52), 0);
    EXPECT_EQ(damage_in(60), damage);
  }
}

TEST_F(Blasters, AMutedOneIsStillHeardFiringAfterTheTurnHasEnded) {
  Battle_MakePB_Normal({.sound = false});
  Battle_EndTurn();
  run();
  EXPECT_FALSE(audio().is_playing(snd_pb_charge));
  // Completes the 50 frames of charge, so the release sound is due on this very frame.
  run(49);
  EXPECT_TRUE(audio().is_playing(snd_pb_release_0));
}

TEST_F(Blasters, TheWobblingKindHurtsByItsColourAndCleansUp) {
  using enum BulletType;
  const struct {
    BulletType type;
    double still, moving;
  } cases[] = {{white, 2, 2}, {blue, 0, 2}, {orange, 2, 0}, {green, 0, 0}, {yellow, 2, 2}};
  for (const auto& [type, still, moving] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    Battle_MakePB({.to = {100, 320, 0}, .type = type});
    // The controller's vibration marks the shot here; the damage checks below count from it.
    EXPECT_EQ(run_until([] { return input().vibration(0).left > 0; }), 59);
    EXPECT_EQ(damage_in(5), 0);
    EXPECT_EQ(damage_in(2), still);
    soul().moveable = true;
    hold(Key::right);
    EXPECT_EQ(damage_in(2), moving);
    release(Key::right);
    // Waits the blaster out so that it can't add damage to the next colour's counts.
    frames_until_none<battle_bullet_pb>();
    EXPECT_FALSE(any<battle_bullet_pb_beam>());
    EXPECT_EQ(input().vibration(0), Vibration{});
  }
}

TEST_F(Blasters, TheShieldBlocksUntilThePhaseIsOver) {
  using Shield = battle_pellocblaster_normal_block;
  Battle_SetTurnNumber(10);
  create<Shield>();
  // On turn 10 a block is shown after 51 frames and the shield is gone after 151. On turn 11 no
  // block is showing at frame 100, killed is 1, and the shield lasts 240 frames.
  EXPECT_EQ(run_until([] { return any<battle_damage>(); }), 51);
  EXPECT_EQ(the<battle_damage>().damage, battle_damage::block);
  EXPECT_EQ(the<Shield>().y, 180);
  EXPECT_EQ(frames_until_none<Shield>(), 100);

  Battle_SetTurnNumber(11);
  create<Shield>();
  run(100);
  EXPECT_FALSE(any<battle_damage>());
  EXPECT_EQ(the<Shield>().killed, 1);
  EXPECT_EQ(frames_until_none<Shield>(), 140);
}

TEST_F(Samples, TheEnemyStocksThePlayerDrainsKrAndAttacksWithoutEnd) {
  // Starts a fresh game for each enemy and returns what is left of 10 KR after 60 frames. The
  // plain enemy gives the usual drain, so the test compares a difference and not a fixed rate.
  const auto kr_left_beside = [this](ClassRef enemy) {
    launch();
    meet(enemy);
    Player_SetKR(10);
    run(60);
    return Player_GetKR();
  };
  const double usual = kr_left_beside(class_of<battle_enemy>);
  EXPECT_EQ(kr_left_beside(class_of<battle_enemy_test>), usual - 2);
  EXPECT_EQ(Player_GetHpMax(), 92);
  EXPECT_EQ(Item_GetNumber(), inventory_size);

  global().debug = true;
  Battle_SetMenu(BattleMenu::closed);
  Battle_SetState(BattleState::preparation);
  // No frame has run since the state was set, so the blaster has to be made within the state
  // change itself.
  EXPECT_TRUE(any<battle_bullet_pellocblaster>());
  run(600);
  EXPECT_TRUE(any<turn_test>());
  EXPECT_EQ(Battle_GetState(), BattleState::turn);
}

TEST_F(Samples, TheSecondTurnSendsItsBonesOnTheirFrames) {
  auto& turn = create<test>();
  // No battle flow drives this turn, so its callbacks are called by hand, preparation first.
  turn.on_preparation();
  turn.on_turn_started();
  std::vector<int> made_at;
  std::uint64_t newest = 0;
  while (turn.time < 520) {
    run();
    for (const auto& bone : all<battle_bullet_bone>()) {
      // Ids grow with each creation, so a higher one means a bone not yet counted. This needs the
      // list to run from oldest to newest, or an older bone made in the same frame would be
      // skipped.
      if (bone.id() <= newest) continue;
      newest = bone.id();
      made_at.push_back(turn.time);
    }
  }
  EXPECT_THAT(made_at, testing::ElementsAre(10, 10, 100, 100, 200, 200, 200, 200, 310));
  EXPECT_EQ(board().left, 65);
  EXPECT_FALSE(any<battle_bullet_bone>());
}

}  // namespace
