/*
 * Kills the player in the arena and follows the game over scene frame by frame, from the heart's
 * cracks to the room it leads to, both played in full and skipped. It also covers the effect that
 * turns a picture to dust. The scene's own time is the clock: die() starts it, and run_to_frame()
 * counts from there until the gameover object is gone.
 */
#include "battle/gameover/gameover.h"

#include "arena_fixture.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/gameover/battle_death_particle.h"
#include "battle/gameover/gameover_shards.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "core/screen/fader.h"
#include "support/typed_pages.h"
#include "text/text_typer.h"

namespace {

class GameOverTest : public ArenaTest {
 protected:
  gameover& die() {
    soul().move_to({100, 300});
    Player_Hurt(999);
    run_until([] { return any<gameover>(); }, 2);
    return the<gameover>();
  }

  // Takes a frame of the scene, not a number of frames to run, so it must not lie behind the
  // scene's current time.
  void run_to_frame(int frame) { run(frame - the<gameover>().time); }
  int run_to_exit() {
    return run_until([] { return !any<gameover>(); }, 100);
  }
};

TEST_F(GameOverTest, PlaysInFullEvenAfterADeathInTheDark) {
  Fader_Fade(1, 1, 600);
  run();
  gameover& heart = die();
  EXPECT_THAT(heart.position(), IsAt(100, 300));

  run_to_frame(99);
  EXPECT_EQ(the<fader>().alpha, 0);
  EXPECT_THAT(heart.position(), IsAt(320, 240));
  // The cracks come 30 frames apart: the first shows in frame 100, just after 69 + 30 * 1 = 99,
  // and the fifth in frame 220.
  for (const int crack : {1, 2, 3, 4, 5}) {
    run_to_frame(69 + 30 * crack);
    EXPECT_EQ(heart.image_frame, crack - 1);
    run();
    EXPECT_EQ(heart.image_frame, crack);
  }
  run_to_frame(289);
  EXPECT_TRUE(heart.visible);
  run();
  EXPECT_FALSE(heart.visible || any<gameover_shard>());
  EXPECT_EQ(all<gameover_animshard>().count(), 6);
  EXPECT_GT(the<fader>().alpha, 0.9);

  run_to_frame(449);
  EXPECT_FALSE(heart.a);
  run();
  EXPECT_THAT(heart.position(), IsAt(320, 110));
  EXPECT_TRUE(audio().is_playing(mus_small_shock));
  EXPECT_EQ(typed_pages(heart.a->text).size(), 4);
  EXPECT_TRUE(pages_fit(heart.a->text, {340, 100}));

  run(600);
  EXPECT_EQ(the<fader>().alpha, 0) << "it waits for the player";
  confirm_until([&] { return !heart.a; });
  EXPECT_EQ(run_to_exit(), 50);
  EXPECT_EQ(scene().room(), room_corridor);
  EXPECT_EQ(Player_GetHp(), 92);
  EXPECT_FALSE(audio().is_playing(mus_small_shock));
}

TEST_F(GameOverTest, CanBeSkippedAtAnyMomentAndStillCounts) {
  global().quick_start = true;
  // One skip before the first crack, one between the last crack and the shattering in frame 290,
  // and one after it. The next death needs the battle that the skip returns to.
  for (const int frame : {10, 270, 295}) {
    die();
    Player_SetKR(7);
    run_to_frame(frame);
    push({Key::c});
    EXPECT_LE(run_to_exit(), 49) << frame;
    run();
    EXPECT_EQ(scene().room(), room_battle);
    EXPECT_EQ(the<fader>().alpha, 0);
    EXPECT_EQ(Player_GetKR(), 0);
  }
  launch();
  EXPECT_EQ(global().death_count, 3);
}

TEST_F(GameOverTest, APictureTurnsToDustAndLeavesNothingBehind) {
  // With no sprite set there is nothing to turn to dust, and the effect ends within a frame.
  create<battle_death_particle>();
  run();
  EXPECT_FALSE(any<battle_death_particle>());

  // Whole on the screen, then cut off by its top, and by its bottom.
  for (const auto [y, first_row] : {Vec2{100, 100}, Vec2{-20, 0}, Vec2{440, 440}}) {
    auto& effect = create<battle_death_particle>(200, y);
    effect.sprite = spr_pixel;
    effect.scale_x = 20;
    effect.scale_y = 100;
    run();
    // Eight rows go per frame, counted from the first row on the screen, so a picture at y -20
    // starts at row 0. 20 * 8 = 160 pixels give 40 particles. A hundred rows take 13 frames, and
    // the limit leaves 60 more for the dust.
    EXPECT_EQ(effect._line, first_row + 8);
    EXPECT_EQ(the<particle_system>().particle_count(), 40);
    EXPECT_GE(run_until([] { return !any<battle_death_particle>(); }, 13 + 60), 20);
    EXPECT_FALSE(any<particle_system>() || any<battle_death_particle_collision>());
  }
}

/// Fills the room, at the depth of the boss's backdrop.
class backdrop_stand_in : public Instance {
  INSTANCE_CLASS(backdrop_stand_in, Instance);

  void on_create() override { depth = -110; }
  void on_draw() override { draw::rectangle({-100, -100, 740, 580}, Color::red); }
};
DEFINE_CLASS(backdrop_stand_in);

TEST_F(GameOverTest, APictureTurningToDustStandsInFrontOfTheBackdrop) {
  launch(Video::offscreen);
  begin_turn();
  create<backdrop_stand_in>();
  auto& effect = create<battle_death_particle>(200, 100);
  effect.sprite = spr_pixel;
  effect.scale_x = 20;
  effect.scale_y = 100;
  // Four frames use up 4 * 8 = 32 rows, from 100 to 132, so row 180 is still whole. The picture
  // covers x 200 to 220: 210 shows it, and 230 shows the backdrop.
  run(4);
  const Picture screen = graphics().read_surface(game_surface());
  EXPECT_EQ(screen.color_at(210, 180), Color::white);
  EXPECT_EQ(screen.color_at(230, 180), Color::red);
}

}  // namespace
