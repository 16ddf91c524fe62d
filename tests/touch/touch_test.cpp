/*
 * Reports fingers at screen positions and checks which keys the game sees held. The mode comes
 * from a settings file, so each launch writes it first: mode 2 gives zones, mode 3 a pad with
 * buttons and a stick. A finger stays down until its lift is reported, so the helper that tries
 * one position lifts it again before the next.
 */
#include <gmock/gmock.h>

#include "assets/sounds.h"
#include "core/globals.h"
#include "platform/storage/files.h"
#include "support/game_test.h"
#include "touch/mobilecontrols.h"
#include "touch/mobilekey.h"

namespace {

class TouchTest : public GameTest {
 protected:
  void launch_in_mode(int mode) {
    // Written before the launch, which is when the mode takes effect.
    ASSERT_TRUE(write_file("mobile_config.ini", "[UI]\nstate=" + std::to_string(mode)));
    launch();
    enter_empty_room();
  }

  std::vector<Key> keys_held_at(Vec2 at) {
    input().report_touch(0, at);
    run(2);
    std::vector<Key> held;
    for (const Key key : {Key::z, Key::x, Key::c, Key::right, Key::up, Key::left, Key::down}) {
      if (input().key(key).held) held.push_back(key);
    }
    // The lift needs frames of its own, or the next position would count as a move of the same
    // finger.
    input().report_lift(0);
    run(2);
    return held;
  }

  using Cases = std::vector<std::pair<Vec2, std::vector<Key>>>;
  void expect_keys(const Cases& cases) {
    for (const auto& [at, keys] : cases) EXPECT_EQ(keys_held_at(at), keys) << at.x << ", " << at.y;
  }
};

TEST_F(TouchTest, TheZonesPressTheirKeys) {
  launch_in_mode(2);
  expect_keys({{{560, 51}, {Key::z}},
               {{641, 0}, {Key::z}},
               {{480, 9}, {Key::x}},
               {{400, 470}, {Key::c}},
               {{600, 50.5}, {}},
               {{140, 360}, {Key::right}},
               {{100, 320}, {Key::up, Key::left}},
               {{150, 460}, {Key::down}},
               {{200, 400}, {Key::right, Key::down}}});
}

// The third finger lands in the zone that the first still holds, and its key counts as pressed
// anew. The fourth, further right, does not take the steering from the second.
TEST_F(TouchTest, ASecondFingerPressesAgainButCannotSteer) {
  launch_in_mode(2);
  input().report_touch(0, {600, 300});
  input().report_touch(1, {20, 360});
  run(5);
  input().report_touch(2, {600, 400});
  input().report_touch(3, {300, 360});
  run(2);
  EXPECT_TRUE(input().key(Key::z).pressed);
  EXPECT_TRUE(input().key(Key::left).held);
  EXPECT_FALSE(input().key(Key::right).held);

  tap(Key::backspace);
  EXPECT_FALSE(input().key(Key::z).held) << "The zones left a key stuck";
}

TEST_F(TouchTest, AFingerRestingOnTheCornerRestartsOnce) {
  launch_in_mode(2);
  input().report_touch(0, {600, 10});
  run(20);
  // The game restarted after 2 of the 20 frames and has counted 18 since; a finger that kept
  // restarting it would leave a lower number.
  EXPECT_EQ(scene().frame(), 18);
}

TEST_F(TouchTest, ThePadPressesItsKeysUntilItIsSwitchedOff) {
  launch_in_mode(3);
  // The stick has a limited reach: at 321, 76 it presses right and up, but 2 further right
  // nothing.
  expect_keys({{{460, 400}, {Key::z}},
               {{600, 300}, {Key::x}},
               {{700, 260}, {Key::c}},
               {{321, 76}, {Key::right, Key::up}},
               {{323, 76}, {}},
               {{60, 335}, {}},
               {{-199, 335}, {Key::left}},
               {{60, 596}, {Key::down}}});
  tap(Key::backspace);
  expect_keys({{{460, 400}, {}}, {{321, 76}, {}}});
}

TEST_F(TouchTest, SettingsStopAtTheirBounds) {
  launch_in_mode(3);
  keys_held_at({-30, 30});
  // Repeated well past the point where each setting reaches its bound, so one that ran on would
  // show.
  for (int press = 0; press < 25; ++press) {
    for (const Vec2 arrow : {Vec2{465, 80}, {535, 170}, {535, 220}}) keys_held_at(arrow);
  }
  const auto& pad = the<mobilecontrols>();
  EXPECT_EQ(pad.button_scale, 1);
  EXPECT_EQ(pad.joystick_type, 1);
  EXPECT_EQ(pad.controls_opacity, 1);
  EXPECT_TRUE(audio().is_playing(snd_hurt_mobile));
  keys_held_at({320, 420});
  EXPECT_EQ(pad.button_scale, 3);
  EXPECT_FALSE(file_exists("touchconfig.ini"));
}

TEST_F(TouchTest, StoredValuesThatMakeNoSenseReadAsTheDefaults) {
  ASSERT_TRUE(write_file("touchconfig.ini",
                         "[CONFIG]\nzx=nan\nzy=12\ncx=1e999\nbutton_scale=0\nanalog_scale=-2\n"));
  const PadLayout layout = load_pad_layout();
  // Not a number, an overflowing number and scales of zero or below give the defaults, while the
  // valid 12 is kept.
  EXPECT_THAT(
      (std::vector{layout.zx, layout.zy, layout.cx, layout.button_scale, layout.analog_scale}),
      testing::ElementsAre(454, 12, 623, 3, 3.5));

  launch_in_mode(7);
  tap(Key::backspace);
  EXPECT_FALSE(any<mobilekey>() || any<mobilecontrols>());
}

}  // namespace
