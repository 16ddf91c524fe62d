/*
 * Follows the final turn from its first beat to the saved result: beat frames, ring colours,
 * background lights by effect level, and the ending with and without music. The fixture enters the
 * turn through the menu as a player would, and then addresses moments by the turn's own frame
 * counter. Turn and music share a timeline of 60 frames a second, with the turn's clock in the
 * lead.
 */
#include <map>

#include "battle/arena/battle_board_edge.h"
#include "battle/arena/battle_board_extra_rect.h"
#include "boss/show/battle_bg_anim.h"
#include "boss/turns/final/battle_turn_quib_1_final.h"
#include "core/screen/fader.h"
#include "quib_fight.h"

namespace {

class FinalTurnTest : public QuibFight {
 protected:
  static battle_turn_quib_1_final& turn() { return the<battle_turn_quib_1_final>(); }

  // Sets the effect level before the menu opens, so the turn is created under it. Returns once the
  // opening text has been paged through and start is set.
  void begin_turn(EffectLevel level = EffectLevel::full) {
    global().effect = level;
    open_menu_before_turn(10);
    choose(the<battle_button_act>());
    confirm_until([] { return turn().start; });
  }

  // Takes a frame of the turn, not a number of steps, so the target must not lie behind the
  // current time.
  void run_to_frame(int frame) { run(frame - turn().time); }
};

TEST_F(FinalTurnTest, BeatsFallOnTheirFramesAndTheMusicFollows) {
  // Beats lie about 32.14 frames apart: (2771 - 264) / 78. Those left out still count, as the
  // frame before each entry expects the beat just below it.
  const std::map<int, int> frame_of_beat{
      {0, 264},   {1, 296},   {2, 329},   {3, 361},   {4, 393},   {5, 425},   {6, 457},
      {7, 489},   {8, 521},   {9, 554},   {10, 586},  {11, 618},  {12, 650},  {14, 714},
      {16, 779},  {20, 907},  {24, 1036}, {30, 1229}, {32, 1293}, {44, 1679}, {46, 1743},
      {48, 1807}, {56, 2064}, {60, 2193}, {62, 2257}, {64, 2321}, {66, 2386}, {68, 2450},
      {69, 2482}, {70, 2514}, {71, 2546}, {72, 2579}, {73, 2611}, {74, 2643}, {75, 2675},
      {76, 2707}, {78, 2771}};
  begin_turn();
  EXPECT_FALSE(any<battle_bg_anim>());
  for (const auto& [beat, frame] : frame_of_beat) {
    run_to_frame(frame - 1);
    EXPECT_EQ(turn().last_beat, beat - 1);
    // Pushes the music a second ahead. One frame later it must be back within 0.02 s of the turn's
    // clock, so the turn corrects the music and not the reverse.
    audio().set_position(turn().bgm, turn().seconds + 1);
    run();
    EXPECT_EQ(turn().last_beat, beat);
    EXPECT_NEAR(audio().position(turn().bgm), frame / 60.0, 0.02);
  }
  EXPECT_FALSE(audio().is_playing(mus_phase1_Grimcadence_V5));
}

TEST_F(FinalTurnTest, NinthBoneStaysWhiteUnderTheBlueOne) {
  begin_turn();
  run_to_frame(800);
  const auto& bones = turn().circle1->bone;
  EXPECT_EQ(bones.at(0)->type, BulletType::blue);
  EXPECT_EQ(bones.at(8)->type, BulletType::white);
  run_to_frame(1038);
  EXPECT_EQ(bones.at(0)->type, BulletType::white);
}

TEST_F(FinalTurnTest, EffectLevelChoosesTheLights) {
  for (const EffectLevel level : {EffectLevel::full, EffectLevel::light, EffectLevel::none}) {
    launch();
    begin_turn(level);
    run_to_frame(100);
    std::map<battle_bg_kind, bool> seen;
    // Looks on every frame, since lights come and go. The exact match with 2400 relies on time
    // rising by one per frame.
    run_until([&] {
      for (const battle_bg& element : all<battle_bg>()) seen[element.kind()] = true;
      return turn().time == 2400;
    });
    EXPECT_TRUE(seen[battle_bg_kind::kingdom]);
    // A kind that was never seen is added by the lookup as false, so the comparison also holds for
    // absent lights.
    EXPECT_EQ(seen[battle_bg_kind::bar], level != EffectLevel::none);
    EXPECT_EQ(seen[battle_bg_kind::rain], level != EffectLevel::none);
    EXPECT_EQ(seen[battle_bg_kind::dust], level == EffectLevel::full);
    EXPECT_FALSE(any<battle_bg>());
  }
}

TEST_F(FinalTurnTest, EndsAfterItsSpeechWithTheStageRestoredAndTheWinRecorded) {
  begin_turn();
  run_to_frame(3200);
  ASSERT_TRUE(turn().endtext);
  EXPECT_FALSE(global().complete);
  // Changed after the speech has begun, so the record has to take the damage as it stands at the
  // end.
  global().damaged = 37;
  confirm_until([] { return !any<battle_turn>(); });
  run_until([] { return Battle_GetState() == BattleState::menu; });

  EXPECT_EQ(Battle_GetTurnNumber(), 11);
  EXPECT_FALSE(any<battle_bullet>() || any<battle_board_edge>() || any<battle_board_extra_rect>());
  EXPECT_EQ(the<battle_board>().position(), menu_board_center);
  EXPECT_EQ(the<battle_board>().angle, 0);
  EXPECT_EQ(the<camera>().position(), game_center);
  EXPECT_EQ(the<fader>().alpha, 0);
  EXPECT_EQ(the<battle_button_mercy>().position(), (Vec2{500, 432}));

  // Starts the game again, so the values below must have been saved and not merely left in memory.
  launch();
  EXPECT_TRUE(global().complete);
  EXPECT_EQ(global().damage_phase1, 37);
  EXPECT_EQ(global().record_phase1, Grade::no_items);
}

TEST_F(FinalTurnTest, EndsEvenWithoutItsMusic) {
  begin_turn();
  run_to_frame(10);
  // Stopped well before the first beat at frame 264: no beat may fall without music, yet the turn
  // has to reach its end.
  audio().stop(mus_phase1_final);
  run_to_frame(3000);
  EXPECT_LT(turn().last_beat, 0);
  confirm_until([] { return !any<battle_turn>(); });
  EXPECT_EQ(Battle_GetTurnNumber(), 11);
}

}  // namespace
