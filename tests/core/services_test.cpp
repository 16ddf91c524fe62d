// Input actions, music slots and vectors.
#include <numbers>

#include "assets/sounds.h"
#include "core/input/actions.h"
#include "core/math/vectors.h"
#include "core/music/music.h"
#include "support/game_test.h"

namespace {

class Services : public GameTest {
 protected:
  Services() { enter_empty_room(); }
};

// Enter is two frames old when z goes down, yet the result is z's fresh press. With the keys
// swapped it is z's held state, so z's binding decides, not the newest key.
TEST_F(Services, TheLastActiveBindingDecides) {
  const auto confirm_after = [this](Key first, Key second) {
    hold(first);
    run(2);
    hold(second);
    run();
    const InputState state = Input_GetState(InputAction::confirm);
    release(first);
    release(second);
    run();
    EXPECT_TRUE(Input_IsReleased(InputAction::confirm));
    return state;
  };
  EXPECT_EQ(confirm_after(Key::enter, Key::z), InputState::pressed);
  EXPECT_EQ(confirm_after(Key::z, Key::enter), InputState::held);
}

TEST_F(Services, ActionsCanBeReboundAndForced) {
  EXPECT_TRUE(Input_Unbind(InputAction::up));
  EXPECT_FALSE(Input_Bind(InputAction::up, {.type = InputType{3}}));
  // Nothing is left to unbind, so the refused binding above has stored nothing.
  EXPECT_FALSE(Input_Unbind(InputAction::up));
  Input_Bind(InputAction::up, {.type = InputType::gamepad, .device = 1, .button = 2});
  input().report_gamepad(1, 2, true);
  run();
  EXPECT_TRUE(Input_IsPressed(InputAction::up));

  Input_SetStateOverride(InputAction::up, InputState::none);
  EXPECT_FALSE(Input_IsAnyDirectionHeld());
  // The pad button was never released, so the direction is back without a new report.
  EXPECT_TRUE(Input_RemoveStateOverride(InputAction::up));
  EXPECT_TRUE(Input_IsAnyDirectionHeld());
}

TEST_F(Services, MusicCarriesItsOverrunBackToTheLoopStart) {
  ASSERT_TRUE(BGM_Play(1, mus_The_Choice, {.start = 1, .end = 3}));
  // This lies 0.02 s past the loop end at 3, so playback resumes at 1.02 and then gains one frame
  // of 1/60 s.
  audio().set_position(BGM_GetID(1), 3.02);
  run();
  EXPECT_NEAR(audio().position(BGM_GetID(1)), 1.02 + 1.0 / 60, 1e-4);
}

TEST_F(Services, AMusicSlotHoldsOneVoice) {
  EXPECT_FALSE(BGM_Play(music_slot_count, mus_The_Choice));
  BGM_Play(1, mus_The_Choice);
  const Voice replaced = BGM_GetID(1);
  BGM_Play(1, mus_The_Choice);
  EXPECT_FALSE(BGM_Play(1, {}));
  EXPECT_FALSE(audio().is_playing(replaced));

  EXPECT_TRUE(BGM_Fade(1, 0, 50));
  // Half of the fifty frames takes the gain halfway from 1 to 0.
  run(25);
  EXPECT_NEAR(audio().gain(BGM_GetID(1)), 0.5, 1e-6);

  EXPECT_FALSE(BGM_Resume(1));
  EXPECT_TRUE(BGM_Pause(1));
  EXPECT_FALSE(BGM_Pause(1));
  EXPECT_TRUE(BGM_Stop(1));
  EXPECT_FALSE(BGM_Stop(1));
}

TEST(Vectors, TurnAndMeasure) {
  // The offset (10, 0) from the first centre turns to (0, -10), because y grows downwards, and is
  // then applied to the second centre.
  EXPECT_EQ(RotateAround({100, 100}, {110, 100}, {300, 200}, 90), (Vec2{300, 190}));
  EXPECT_EQ((Vector3{1, 0}.Cross({0, 1})), (Vector3{0, 0, 1}));
  EXPECT_DOUBLE_EQ((Vector3{2, 0}.Angle({-3, 3})), std::numbers::pi * 0.75);

  Vector3 slope{3, 4};
  Vector3 nothing;
  slope.Normalize();
  // A zero vector has no direction and must stay zero, not become NaN.
  nothing.Normalize();
  EXPECT_EQ(slope, (Vector3{0.6, 0.8}));
  EXPECT_EQ(nothing, Vector3{});
}

}  // namespace
