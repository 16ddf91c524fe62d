// The bursts of bones up through the arena's floor, in the turns that have them.
#include <cmath>
#include <set>
#include <vector>

#include "battle/arena/battle_board.h"
#include "boss/bullets/battle_bullet_bone.h"
#include "boss/quib_fight.h"
#include "platform/scene/shape.h"

namespace {

struct Burst {
  int turn;
  int made;  ///< The frame of the turn's timeline.
  double length;
  int rise_delay;  ///< Of the middle bone; each further out waits 2 frames more.
  int rise_frames;
  int first_shown;  ///< Of the whole burst.
  int last_shown;
};

struct BurstBone {
  Ref<battle_bullet_bone> bone;
  double lowered_y;
  int peak;  ///< The last frame of its rise.
  int last_shown = 0;
};

/// Whether any of it shows above the arena's floor.
bool shows(const battle_bullet_bone& bone) {
  return Shape(bone).bounds().top < the<battle_board>().inner_area().bottom;
}

class FloorBursts : public QuibFight {
 protected:
  /// Runs the frame that makes the burst, and picks out its bones.
  std::vector<BurstBone> make(const Burst& burst) {
    run_to(burst.made - 1);
    std::set<const Instance*> before;
    for (const auto& bone : all<battle_bullet_bone>()) before.insert(&bone);
    run();
    std::vector<BurstBone> made;
    for (auto& bone : all<battle_bullet_bone>()) {
      if (before.contains(&bone) || bone.length != burst.length) continue;
      const int from_middle = std::abs(round_to_int((bone.x - 320) / 11));
      const int peak = burst.made + burst.rise_delay + 2 * from_middle + burst.rise_frames;
      made.push_back({.bone = bone, .lowered_y = bone.y, .peak = peak});
    }
    return made;
  }
};

TEST_F(FloorBursts, EachBoneShowsOnlyWhileItRisesAndThenDropsBackOutOfSight) {
  for (const Burst& burst :
       {Burst{3, 90, 70, 20, 15, 112, 137}, Burst{9, 910, 90, 0, 20, 911, 942}}) {
    SCOPED_TRACE(testing::Message() << "turn " << burst.turn);
    launch();
    start_turn(burst.turn);
    std::vector<BurstBone> bones = make(burst);
    ASSERT_EQ(bones.size(), 13U);

    int first_shown = 0;
    int last_shown = 0;
    for (int frame = burst.made + 1; frame <= burst.made + 50; ++frame) {
      run();
      ASSERT_EQ(time(), frame);
      for (BurstBone& made : bones) {
        if (!made.bone) continue;
        if (frame == made.peak + 1) {
          // Its fall sets off from the lowered place, not from its height.
          EXPECT_NEAR(made.bone->y, made.lowered_y, 0.5) << "at x " << made.bone->x;
        }
        if (!shows(*made.bone)) continue;
        if (first_shown == 0) first_shown = frame;
        last_shown = made.last_shown = frame;
      }
    }
    EXPECT_EQ(first_shown, burst.first_shown);
    EXPECT_EQ(last_shown, burst.last_shown);
    for (const BurstBone& made : bones) {
      EXPECT_EQ(made.last_shown, made.peak) << "at x " << made.bone->x;
    }
  }
}

}  // namespace
