/*
 * Checks the camera, fades, shakers, border and screen effects by what they leave in the view, the
 * display or the finished picture. The Screen tests step frames and compare numbers, with trace
 * sampling a value that moves in steps. The Effects tests start the game again with offscreen
 * video, because they read pixels back from the window. A test card gives both something with
 * known edges to move or look at.
 */
#include "assets/sprites.h"
#include "core/screen/border.h"
#include "core/screen/camera.h"
#include "core/screen/effects.h"
#include "core/screen/fader.h"
#include "core/screen/shaker.h"
#include "core/tween/tween.h"
#include "support/game_test.h"

namespace {

/// A white square in the room, and a red one in the GUI layer's corner when asked.
class test_card : public Instance {
  INSTANCE_CLASS(test_card, Instance);

  bool marks_gui = false;

  void on_draw() override { draw::rectangle({300, 200, 340, 240}, Color::white); }
  void on_draw_gui() override {
    if (marks_gui) draw::rectangle({0, 0, 4, 4}, Color::red);
  }
};
DEFINE_CLASS(test_card);

class Screen : public GameTest {
 protected:
  Screen() { enter_empty_room(); }

  // Takes the value by reference and reads it live, so it must outlive the call. Each step is
  // sampled on its first frame and checked on its last: with 5 frames apart, 1 runs before the
  // sample and 4 after.
  std::vector<double> trace(const double& value, int samples, int frames_apart) {
    std::vector<double> seen;
    for (int sample = 0; sample < samples; ++sample) {
      run();
      seen.push_back(value);
      run(frames_apart - 1);
      EXPECT_EQ(value, seen.back());
    }
    return seen;
  }
};

TEST_F(Screen, TheCameraZoomsAboutItsCentreButNotInTheCorridor) {
  camera& lens = the<camera>();
  lens.x = 100;
  lens.scale_x = lens.scale_y = 0.5;
  run();
  // Half scale shows 320 by 240 about the centre at 100, 240, so the left edge is 100 - 160 = -60
  // and the top 240 - 120 = 120.
  EXPECT_EQ(scene().view().area(), Rect::sized(-60, 120, 320, 240));

  enter(room_corridor);
  lens.reset();
  lens.x = 100;
  lens.on_step();
  // In the corridor x is the view's left edge itself; about the centre it would come to 100 - 320
  // = -220.
  EXPECT_EQ(scene().view().x, 100);
}

TEST_F(Screen, TheCameraShakesAndComesToRest) {
  Camera_Shake({.x = 2, .y = 2, .speed_x = 4, .speed_y = 4});
  EXPECT_EQ(trace(scene().view().x, 5, 5), (std::vector<double>{2, -1, 1, 0, 0}));
}

TEST_F(Screen, ANewRoomEndsTheCamerasTweensButNotAFade) {
  Anim_Create(the<camera>(), &camera::angle, {.to = 180, .frames = 30});
  Fader_Fade(0, 1, 100);
  run(10);
  enter_empty_room();
  run(40);
  EXPECT_EQ(scene().view().angle, 0);

  Fader_Fade(current_alpha, 0, 10);
  run(5);
  // The first fade ran on through the room change and reached 50 of 100 frames, so 0.5. Half of
  // the way from there to 0 is 0.25.
  EXPECT_DOUBLE_EQ(the<fader>().alpha, 0.25);
  run(20);
  EXPECT_EQ(the<fader>().alpha, 0);
}

TEST_F(Screen, AShakerSwingsAboutTheValueItFinds) {
  auto& card = create<test_card>(10, 0);
  Shaker_Create(card, &Instance::x, {.distance = 3, .speed = 3, .delay = 4});
  // The swing changes sides and shrinks by 1 each time it goes below: +3, -2, +2, -1, +1, then
  // rest. The first sample falls in the delay.
  EXPECT_EQ(trace(card.x, 7, 4), (std::vector<double>{10, 13, 8, 12, 9, 11, 10}));
  EXPECT_FALSE(any<shaker>());
}

TEST_F(Screen, ShakersSpreadOverAClassAndGoWithTheirTargets) {
  const auto& one = create<test_card>(10, 0);
  const auto& other = create<test_card>(20, 0);
  Shaker_Create(test_card::info, "x", {.distance = 3, .speed = 3});
  // A name that no field has must do no harm to the shakers already running.
  Shaker_Create(test_card::info, "no_such_field", {.distance = 3});
  run(2);
  EXPECT_EQ(one.x, 13);
  EXPECT_EQ(other.x, 23);
  destroy_all<test_card>();
  run();
  EXPECT_FALSE(any<shaker>());
}

TEST_F(Screen, TheBorderPlacesTheGameInAnyWindow) {
  const struct {
    bool enabled;
    Size window;
    Vec2 origin;
    // Without a border the tighter side decides: 1080 / 480 = 2.25, which leaves (1920 - 1440) / 2
    // = 240 at the left. A border needs room around the game, so the same window gives a scale of
    // 2.
    double scale;
  } cases[] = {{false, {1280, 960}, {0, 0}, 2},
               {false, {1920, 1080}, {240, 0}, 2.25},
               {true, {1920, 1080}, {320, 60}, 2},
               {true, {960, 740}, {160, 130}, 1}};
  for (const auto& expected : cases) {
    Border_SetEnabled(expected.enabled);
    window().set_size(expected.window);
    run();
    EXPECT_EQ(display().gui.origin, expected.origin);
    EXPECT_EQ(display().gui.scale, expected.scale);
  }
}

TEST_F(Screen, TheBorderLetsGoOfItsOldPictureAfterTheCrossFade) {
  Border_SetEnabled(true);
  Border_SetSprite(spr_pixel);
  run(59);
  EXPECT_EQ(the<border>()._sprite_previous, spr_border_simple);
  run();
  EXPECT_FALSE(the<border>()._sprite_previous);
  EXPECT_EQ(Border_GetSprite(), spr_pixel);
}

TEST_F(Screen, ASecondBlurGivesWayToTheFirst) {
  // A Ref turns empty when its instance is destroyed, which lets the test ask after blurs that are
  // gone.
  const Ref<obj_effect_blur> older = create<obj_effect_blur>();
  const Ref<obj_effect_blur> newer = create<obj_effect_blur>();
  run(30);
  EXPECT_TRUE(older && !newer);
  EXPECT_LT(older->var_blur_amount, 0.01);
  run();
  EXPECT_FALSE(older);
}

class Effects : public GameTest {
 protected:
  Effects() {
    // The launch has to come first, since it would clear away a room and instances made before it.
    launch(Video::offscreen);
    enter_empty_room();
    create<test_card>();
    create<obj_effect>();
    run();
  }

  Picture next_picture() {
    run();
    return graphics().read_window();
  }
};

TEST_F(Effects, IdlePassesCostNoDrawCall) {
  obj_effect& effect = the<obj_effect>();
  effect.on = false;
  const Picture plain = next_picture();
  // Read before another frame runs, so that it belongs to the plain picture.
  const int plain_calls = graphics().draw_calls();

  effect.on = effect.blur = effect.bloom = true;
  EXPECT_TRUE(next_picture().rgba == plain.rgba);
  EXPECT_EQ(graphics().draw_calls(), plain_calls);

  the<test_card>().marks_gui = true;
  EXPECT_TRUE(next_picture().rgba == plain.rgba) << "It still covers the GUI beneath it";

  effect.var_bloom_intensity = 2;
  const Picture glowing = next_picture();
  // The square starts at x 300, so light at 298 can only be glow that spills over its edge.
  EXPECT_NE(glowing.color_at(298, 220), Color::black);
  EXPECT_EQ(glowing.color_at(300, 220), Color::white);
}

TEST_F(Effects, TheSplitPushesTwoChannelsApart) {
  obj_effect& effect = the<obj_effect>();
  effect.rgb_mode = ColorChannel::r;
  effect.size = 4;
  run();
  const Picture split = next_picture();
  // Red stays in place while blue moves to the left and green to the right, so each shows alone
  // beyond one edge. In the middle the three still add up to white.
  EXPECT_EQ(split.color_at(297, 220), Color::blue);
  EXPECT_EQ(split.color_at(320, 220), Color::white);
  EXPECT_EQ(split.color_at(342, 220), Color::green);

  effect.rgb = false;
  effect.b = 0;
  EXPECT_EQ(next_picture().color_at(320, 220), Color::yellow);
}

}  // namespace
