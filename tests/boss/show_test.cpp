/*
 * Runs the background show and its single elements and checks them by beat, by frame and by count.
 * start_show lays the corridor before it creates the show, which then keeps that background in its
 * bg. run_to_beat waits on whole_beat, and count tells the elements of one kind from the rest,
 * since all of them are battle_bg instances.
 */
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/gameover/gameover.h"
#include "boss/show/battle_bg_anim.h"
#include "boss/show/lights.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "support/game_test.h"

namespace {

using enum battle_bg_kind;

class ShowTest : public GameTest {
 protected:
  battle_bg_anim& start_show(EffectLevel level = EffectLevel::full) {
    enter_empty_room();
    global().effect = level;
    make_bg(corridor);
    return create<battle_bg_anim>();
  }

  void run_to_beat(int beat) {
    run_until([&] { return the<battle_bg_anim>().whole_beat == beat; }, 12000);
  }

  static int count(battle_bg_kind kind) {
    int found = 0;
    for (const battle_bg& element : all<battle_bg>()) found += element.kind() == kind;
    return found;
  }
};

TEST_F(ShowTest, ElementsLiveAsLongAsTheirKindDoes) {
  enter_empty_room();
  // Bars and lines leave after the 7 steps asked for, while dust, rain and rising circles keep
  // times of their own whatever the duration says.
  for (const auto& [kind, steps] : {std::pair{bar, 7}, std::pair{line, 7}, std::pair{dust, 320},
                                    std::pair{rain, 25}, std::pair{rising_circle, 60}}) {
    make_bg(kind).duration = 7;
    EXPECT_EQ(run_until([] { return !any<battle_bg>(); }), steps);
  }
  make_bg(kingdom).duration = 7;
  run(200);
  EXPECT_EQ(count(kingdom), 1);
}

TEST_F(ShowTest, RewindsWithItsTrackAndLeavesNothingBehind) {
  battle_bg_anim& show = start_show();
  run_to_beat(356);
  EXPECT_EQ(all<battle_bg>().count(), 1);
  EXPECT_EQ(show.bg->image, spr_battle_bg_corridor);
  EXPECT_EQ(show.bg->image_alpha, 1);

  // The track starts over one frame before the beats do: whole_beat still reads 356 here, and only
  // the next frame sets last_beat to 0 and starts a camera tween again.
  run();
  EXPECT_EQ(show.whole_beat, 356);
  EXPECT_LT(audio().position(show.bgm), 0.02);
  EXPECT_FALSE(Anim_IsExists(the<camera>()));
  run();
  EXPECT_EQ(show.last_beat, 0);
  EXPECT_TRUE(Anim_IsExists(the<camera>()));

  run_to_beat(33);
  EXPECT_EQ(count(pulsing_bar), 1);
  EXPECT_TRUE(audio().is_playing(show.bgm));
}

TEST_F(ShowTest, PulseLeavesATurnsZoomAlone) {
  start_show();
  run_to_beat(3);
  // From 0.5 to 0.5 this tween changes nothing, but it occupies scale_x for 100 frames. The pulse
  // has to leave that axis alone and still move scale_y.
  Anim_Create(the<camera>(), &camera::scale_x, {.from = 0.5, .to = 0.5, .frames = 100});
  run_to_beat(4);
  run();
  EXPECT_EQ(the<camera>().scale_x, 0.5);
  EXPECT_LT(the<camera>().scale_y, 1);
}

TEST_F(ShowTest, RedGridSwapsItsBrightnessOnlyAtFullEffects) {
  for (const EffectLevel level : {EffectLevel::full, EffectLevel::light}) {
    launch();
    start_show(level);
    const bool is_full = level == EffectLevel::full;
    run_to_beat(63);
    run_to_beat(64);
    EXPECT_EQ(count(line), is_full ? 2 : 0);

    run_to_beat(104);
    int second_group = 0;
    for (const battle_bg& element : all<battle_bg>()) {
      second_group += element.a == 1;
      // At full effects the two groups differ, 0.5 against 0.9. At light effects there is no
      // second group and everything stays at 0.9.
      EXPECT_EQ(element.image_alpha, is_full && element.a == 0 ? 0.5 : 0.9);
    }
    EXPECT_EQ(second_group > 0, is_full);
  }
}

TEST_F(ShowTest, GameOverFindsItsDust) {
  enter_empty_room();
  create<gameover>();
  run_until([] { return count(dust) > 1; }, 1000);
  EXPECT_EQ(the<battle_bg>().image, spr_pixel);
  EXPECT_EQ(the<battle_bg>().image_tint, Color::yellow);
}

}  // namespace
