/*
 * Puts the kinds of soul into the arena, feeds them keys, mouse and touch, and compares their
 * places with known numbers frame by frame. Slams, covers, platforms, the shield and bullets are
 * tested through what they do to the soul or its surroundings. Most tests place a soul, then add
 * the objects it meets, then run frames; exact positions depend on that order and on how many
 * frames have passed. The arena's edges lie at x 37 and 603, and a soul stops 8 pixels inside
 * them.
 */
#include "arena_fixture.h"
#include "assets/sounds.h"
#include "battle/arena/battle_board_cover.h"
#include "battle/bullets/battle_bullet_arrow.h"
#include "battle/bullets/battle_bullet_test.h"
#include "battle/bullets/battle_platform.h"
#include "battle/soul/battle_soul_aqua.h"
#include "battle/soul/battle_soul_green.h"
#include "battle/soul/battle_soul_orange.h"
#include "battle/soul/battle_soul_purple.h"
#include "battle/soul/battle_soul_red.h"
#include "battle/soul/battle_soul_yellow.h"
#include "battle/soul/battle_thrower.h"
#include "core/globals.h"
#include "core/player/player.h"

namespace {

class SoulTest : public ArenaTest {
 protected:
  struct Waypoint {
    int frame;
    double y;
    double x = 320;
  };

  /// The tables were worked out apart from the game, in exact fractions.
  void expect_path(std::initializer_list<Waypoint> path, int frames_holding_up = 0) {
    int frame = 0;
    for (const Waypoint& point : path) {
      while (frame < point.frame) {
        // The key is reported before the frame runs, so up is held in frames 1 to
        // frames_holding_up and released from the next one on.
        input().report_key(Key::up, ++frame <= frames_holding_up);
        run();
      }
      EXPECT_THAT(soul().position(), IsAt(point.x, point.y)) << "in frame " << frame;
    }
  }
};

TEST_F(SoulTest, RedWalksAtTwoSpeedsAndStopsAtWallsAndCorners) {
  auto& red = place_soul<battle_soul_red>({320, 320});
  push({Key::right, Key::down}, 5);
  EXPECT_THAT(red.position(), IsAt(330, 330));
  push({Key::left, Key::x}, 5);
  EXPECT_THAT(red.position(), IsAt(325, 330));
  EXPECT_TRUE(red.moving);

  // The cover's left side is at 400 - 15 = 385, and the soul stops 13 pixels short of it, at 372.
  Battle_CreateBoardCover({400, 330, 15, 15, 15, 15});
  push({Key::right}, 60);
  EXPECT_NEAR(red.x, 372, 0.1);

  // This place lies beyond the corner, so the soul is pushed back in to 37 + 8 = 45. Keys held
  // against the walls do not count as moving.
  red.move_to({42, 260});
  push({Key::left, Key::up}, 3);
  EXPECT_THAT(red.position(), IsAt(45, 263));
  EXPECT_FALSE(red.moving);

  red.moveable = false;
  push({Key::down}, 3);
  EXPECT_THAT(red.position(), IsAt(45, 263));
}

TEST_F(SoulTest, OnlyASoulClassReplacesTheSoul) {
  soul()._inv = 30;
  EXPECT_FALSE(Battle_SetSoul(class_of<block>));
  EXPECT_FALSE(Battle_SetSoul(nullptr));
  EXPECT_EQ(soul()._inv, 30);
  // Changing soul three times in a row must leave one soul, at the same place, without the helpers
  // of the aqua and green ones. A change that succeeds also ends the time of safety, unlike a
  // refused one.
  for (const ClassRef mode :
       {class_of<battle_soul_aqua>, class_of<battle_soul_green>, class_of<battle_soul_blue>}) {
    EXPECT_TRUE(Battle_SetSoul(mode));
  }
  EXPECT_EQ(all<battle_soul>().count(), 1);
  EXPECT_FALSE(any<soul_aren>() || any<soul_block>());
  EXPECT_THAT(soul().position(), IsAt(320, 320));
  EXPECT_EQ(soul()._inv, 0);
}

TEST_F(SoulTest, BlueJumpsToItsFullHeight) {
  // The floor for the soul is y 377. Up is held beyond the top of the jump, which comes in frames
  // 32 and 33 at 301.4, about 76 pixels up.
  place_soul<battle_soul_blue>({320, 377});
  expect_path({{1, 372.3},
               {2, 367.8},
               {10, 337},
               {20, 312},
               {32, 301.4},
               {33, 301.4},
               {36, 302.3},
               {40, 306.2},
               {50, 329.3},
               {60, 371.4},
               {61, 376.7},
               {70, 377}},
              40);
}

TEST_F(SoulTest, BlueCutsAReleasedJumpShort) {
  // Letting go after five frames brings the top down to 351.1 in frame 12, and the soul is back on
  // the floor by frame 30.
  place_soul<battle_soul_blue>({320, 377});
  expect_path({{5, 355.1},
               {6, 354.1},
               {7, 353.2},
               {12, 351.1},
               {16, 352},
               {20, 355.9},
               {29, 375.9},
               {30, 377}},
              5);
}

TEST_F(SoulTest, BlueFallsInSurges) {
  place_soul<battle_soul_blue>({320, 270});
  expect_path({{2, 270},
               {3, 270.1},
               {4, 270.9},
               {8, 274.8},
               {12, 281.8},
               {20, 304.8},
               {30, 350.7},
               {34, 374.4},
               {35, 377}});
}

TEST_F(SoulTest, BlueRidesAStickyPlatformSideways) {
  place_soul<battle_soul_blue>({320, 300});
  // The soul lands in frame 18 and is carried from the next one on, a pixel per frame: 320 + (60 -
  // 18) = 362.
  Battle_MakePlatform({.x = 300, .y = 340, .sticky = true, .width = 100, .hspeed = 1});
  expect_path({{17, 324.8}, {18, 327.9}, {19, 327.9, 321}, {20, 327.9, 322}, {60, 327.9, 362}});
}

TEST_F(SoulTest, BlueRidesAPlainPlatformOnlyUpward) {
  place_soul<battle_soul_blue>({320, 300});
  // Without sticky, the sideways speed does not reach the soul, so x stays 320 while the platform
  // slides beneath it. Upward it is carried by 0.5 per frame: 318.9 - 22 * 0.5 = 307.9 in frame
  // 40.
  Battle_MakePlatform({.x = 300, .y = 340, .width = 200, .hspeed = 1, .vspeed = -0.5});
  expect_path({{15, 318.7}, {16, 320.5}, {17, 319.4}, {18, 318.9}, {40, 307.9}, {60, 297.9}});
}

TEST_F(SoulTest, BlueRisesThroughAPlatformAndLandsOnIt) {
  place_soul<battle_soul_blue>({320, 377});
  // The platform lies between the floor and the top of the jump. It must not stop the soul on the
  // way up, around frame 12, but has to catch it on the way down, in frame 51.
  Battle_MakePlatform({.x = 320, .y = 340, .width = 100});
  expect_path(
      {{10, 337}, {12, 330.8}, {32, 301.4}, {49, 326.2}, {50, 328}, {51, 327.9}, {70, 327.9}}, 35);
}

TEST_F(SoulTest, BlueStandsOnACoverAndJumpsOffIt) {
  auto& blue = place_soul<battle_soul_blue>({320, 290});
  // The soul rests 13 pixels above the cover's upper side, 360 - 25 - 13 = 322, less a hundredth.
  // The jump then starts with the same 4.7 pixels as from the floor.
  Battle_CreateBoardCover({320, 360, 15, 15, 25, 30});
  run(40);
  EXPECT_THAT(blue.position(), IsAt(320, 321.99));
  EXPECT_FALSE(blue.moving);
  push({Key::up});
  EXPECT_THAT(blue.position(), IsAt(320, 317.29));
}

TEST_F(SoulTest, ASlamThrowsTheSoulToEachSideSixFramesLater) {
  const struct {
    void (*slam)();
    Gravity dir;
    double angle;
    Key jump;
    Vec2 floor;
  } slams[] = {
      {Battle_SlamDown, Gravity::down, 0, Key::up, {320, 377}},
      {Battle_SlamUp, Gravity::up, 180, Key::down, {320, 263}},
      {Battle_SlamLeft, Gravity::left, -90, Key::right, {263, 320}},
      {Battle_SlamRight, Gravity::right, 90, Key::left, {377, 320}},
  };
  Battle_SetBoardSize({65, 65, 65, 65, 0});
  std::optional<Gravity> gesture;
  create<battle_thrower>().on_throw = [&](Gravity dir) { gesture = dir; };

  for (const auto& [slam, dir, angle, jump, floor] : slams) {
    const Vec2 start{320, 320};
    const Vec2 way = unit_vector(static_cast<double>(dir));
    place_soul<battle_soul_red>(start);
    // An impact sound left over from the previous slam would spoil the check that it is silent on
    // arrival.
    audio().stop_all();
    slam();
    run(5);
    EXPECT_TRUE(any<battle_soul_red>());
    // The red soul stays for five frames, then the throw moves 10 pixels per frame. Five steps
    // make 50; a sixth would make 60, but the wall stops the soul at 65 - 8 = 57. The impact
    // sounds one frame after that.
    for (int frame = 1; frame <= 5; ++frame) {
      run();
      EXPECT_EQ(soul().position(), start + way * 10 * frame);
    }
    EXPECT_EQ(gesture, dir);
    EXPECT_EQ(soul().image_angle, angle);
    run();
    EXPECT_EQ(soul().position(), floor);
    EXPECT_FALSE(audio().is_playing(snd_impact));
    run();
    EXPECT_TRUE(audio().is_playing(snd_impact));
    push({jump});
    EXPECT_NEAR(distance(soul().position(), start), 57 - 4.7, 1e-5);
  }
  EXPECT_EQ(global().damaged, 0);
}

TEST_F(SoulTest, ALandingEndsTheBattleOnlyIfItMay) {
  auto& thrower = create<battle_thrower>();
  // The damage exceeds the 3 HP left in both rounds, so impact_die alone decides. The deadly round
  // has to come last, as it leaves the battle room.
  for (const bool deadly : {false, true}) {
    Player_SetHp(3);
    thrower.impact_damage = 5;
    thrower.impact_die = deadly;
    BlueSoulControl(Gravity::down);
    run(8);
    EXPECT_EQ(scene().room(), deadly ? room_gameover : room_battle);
  }
}

TEST_F(SoulTest, OrangeRunsOnByItself) {
  place_soul<battle_soul_orange>({320, 320});
  // One press keeps the soul running at 3 pixels per frame: 10 frames make 30. With up and left
  // pressed together, left decides and y does not change.
  push({Key::right});
  run(9);
  EXPECT_THAT(soul().position(), IsAt(350, 320));
  push({Key::up, Key::left});
  EXPECT_THAT(soul().position(), IsAt(347, 320));

  // The trail is checked after 100 frames with a turn going on, to show that its pieces do not
  // pile up.
  create<battle_turn>();
  run(100);
  EXPECT_EQ(all<battle_soul_moving_effect>().count(), 5);
}

TEST_F(SoulTest, AquaMovesOnlyNearABullet) {
  place_soul<battle_soul_aqua>({320, 320});
  run();
  push({Key::left}, 3);
  EXPECT_EQ(soul().x, 320);
  // With a bullet 60 pixels away the same three frames move the soul, though by 4 pixels and not
  // the 6 a red soul would cover.
  create<battle_bullet_test>(380, 320);
  push({Key::left}, 3);
  EXPECT_EQ(soul().x, 316);
}

TEST_F(SoulTest, PurpleRunsAlongLinesAndHopsBetweenThem) {
  place_soul<battle_soul_purple>({320, 320});
  // With no lines added the soul still runs sideways, but up does nothing.
  push({Key::right, Key::up}, 5);
  EXPECT_THAT(soul().position(), IsAt(330, 320));

  // A hop leads to the next line above, and another one needs a short wait. The line at 250 is out
  // of reach because the arena's upper edge is at 255.
  for (const double y : {300, 280, 250}) Purplesoul_Addpoint({.y = y, .horizontal = true});
  run();
  taps({Key::up, Key::up});
  EXPECT_EQ(soul().y, 300) << "the second press came too soon";
  run(2);
  tap(Key::up);
  run(5);
  tap(Key::up);
  EXPECT_EQ(soul().y, 280) << "the last line lies outside the arena";

  // Pressing down takes the soul from x 330 to the vertical line at 333, then along it by 2 pixels
  // per frame, from 280 to 290.
  Purplesoul_Addpoint({.x = 333, .vertical = true});
  push({Key::down}, 5);
  EXPECT_THAT(soul().position(), IsAt(333, 290));
}

TEST_F(SoulTest, YellowShootsDownYellowBulletsAndAimsAtThePointer) {
  auto& yellow = place_soul<battle_soul_yellow>({320, 370});
  create<battle_bullet_test>(320, 200).type = BulletType::yellow;
  // Holding the key for three frames fires a single shot, which has flown 2 * 8 = 16 pixels by
  // then. The 154 pixels left to the target fit into the next 20 frames.
  push({Key::z}, 3);
  ASSERT_EQ(all<battle_soul_yellow_bullet>().count(), 1);
  EXPECT_THAT(the<battle_soul_yellow_bullet>().position(), IsAt(320, 354));
  run(20);
  EXPECT_FALSE(any<battle_bullet>() || any<battle_soul_yellow_bullet>());

  yellow.type = battle_soul_yellow::Aim::pointer;
  input().report_mouse_position({420, 370});
  run(2);
  EXPECT_EQ(yellow.image_angle, 90);
  // A touch that is lifted again aims and fires: the point lies to the left of the soul, so the
  // shot flies at -8.
  input().report_touch(0, {100, 370});
  run();
  input().report_lift(0);
  run();
  EXPECT_EQ(the<battle_soul_yellow_bullet>().hspeed, -8);
  Battle_SetSoul(class_of<battle_soul_red>);
  EXPECT_FALSE(any<battle_soul_yellow_target>());
}

TEST_F(SoulTest, TheShieldTurnsFreelyOrSwingsToFourSides) {
  auto& green = place_soul<battle_soul_green>({320, 320});
  soul_block& shield = the<soul_block>();
  push({Key::left}, 2);
  push({Key::right, Key::x}, 4);
  EXPECT_EQ(shield.image_angle, 90);

  green.type = ShieldType::four_way;
  // A quarter turn takes 5 frames and a half turn, from up to down, takes 9. The order matters,
  // since each swing starts where the last one ended; the frame run before each press lets the
  // last key go.
  const struct {
    Key key;
    int frames;
    double angle;
  } swings[] = {{Key::left, 5, -180}, {Key::up, 5, 90}, {Key::down, 9, -90}, {Key::right, 5, 0}};
  for (const auto [key, frames, angle] : swings) {
    run();
    push({key});
    EXPECT_EQ(run_until([&] { return shield.image_angle == angle; }, 20), frames);
  }
}

TEST_F(SoulTest, TheShieldCatchesSpearsFromItsOwnSideOnly) {
  place_soul<battle_soul_green>({320, 320});
  // The shield stays up, at 90, throughout. A turning spear arrives from the side opposite to its
  // start, so the one from 270 is caught and the one from 90 hits. That hit comes last, so the
  // earlier checks can expect no damage at all.
  const struct {
    double from;
    BulletType type;
    double damage;
  } spears[] = {{90, battle_bullet_arrow::straight, 0},
                {270, battle_bullet_arrow::turning, 0},
                {90, battle_bullet_arrow::turning, 1}};
  for (const auto [from, type, damage] : spears) {
    auto& spear = create<battle_bullet_arrow>();
    spear._direction = from;
    spear.type = type;
    run_until([] { return !any<battle_bullet_arrow>(); }, 260);
    EXPECT_EQ(global().damaged, damage);
    EXPECT_EQ(the<soul_block>().image_frame, 1 - damage);
  }
}

TEST_F(SoulTest, AHitBuysFortyFramesOfSafetyAndUsesUpAYellowBullet) {
  auto& bullet = create<battle_bullet_test>(320, 320);
  run();
  EXPECT_EQ(soul()._inv, 40);
  // The first hit left the bullet in place. Made yellow while still touching the soul, it is used
  // up by the next hit, which has to wait until the 40 frames are over.
  bullet.type = BulletType::yellow;
  int blinking = 0;
  const int safe_frames = run_until([&] {
    blinking += soul().image_speed > 0;
    return !any<battle_bullet>();
  });
  EXPECT_EQ(safe_frames, 40);
  EXPECT_EQ(blinking, 31);
}

TEST_F(SoulTest, BulletsOrbitTheirTargetOrFaceTheWayTheyMove) {
  // The rider's own speed takes it to 380, 60 from the board's centre, and the board's quarter
  // turn then puts it 60 above: 320 - 60 = 260. The moon keeps its 10 pixels from the dart, which
  // is turned by 180 and at 106 after two frames, so it stands at 106 - 10 = 96. Once its target
  // is gone it stays where it is.
  auto& rider = create<battle_bullet>(379, 320);
  rider.follow = rider.follow_board = true;
  rider.hspeed = 1;
  rider._angle = 10;
  auto& dart = create<battle_bullet>(100, 100);
  dart.point_at = true;
  dart.hspeed = 3;
  auto& moon = create<battle_bullet>(110, 100);
  moon.follow = true;
  moon.follow_target = dart;
  board().angle = 90;
  run();
  EXPECT_THAT(rider.position(), IsAt(320, 260));
  EXPECT_EQ(rider.image_angle, 100);
  EXPECT_EQ(dart.image_angle, 180);
  run();
  EXPECT_THAT(moon.position(), IsAt(96, 100));
  dart.destroy();
  run();
  EXPECT_THAT(moon.position(), IsAt(96, 100));
}

TEST_F(SoulTest, PlatformsBounceOffTheArenaAndEndWithTheTurn) {
  // The ferry turns when its side, 20 pixels from its middle, meets the arena's edge. The position
  // before the turning frame is the one compared.
  auto& ferry = Battle_MakePlatform({.x = 570, .y = 300, .hspeed = 1, .bounce = true});
  run_until([&] { return ferry.hspeed < 0; });
  EXPECT_EQ(ferry.previous_position.x, 603 - 20);
  run_until([&] { return ferry.hspeed > 0; });
  EXPECT_EQ(ferry.previous_position.x, 37 + 20);

  Battle_MakePlatform({.x = -100});
  // Outside the arena, just the platform with auto_destroy goes at once; the ferry and the other
  // one last until the turn ends.
  Battle_MakePlatform({.x = -100, .auto_destroy = true});
  run();
  EXPECT_EQ(all<battle_platform>().count(), 2);
  Battle_EndTurn();
  run();
  EXPECT_FALSE(any<battle_platform>());
}

}  // namespace
