/*
 * Pins down easing values, tweens that drive a field of an instance, a class or the global scope,
 * and Bezier tweens that also reach structs, arrays, lists, maps and grids. Easing is checked as a
 * pure function of progress. The other tests create tweens, run frames and read the fields being
 * written. Their expected numbers count frames from creation, so an extra run() before a check
 * shifts them. The two puppet classes supply whole-number, boolean and inherited fields to aim at.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "core/tween/bezier_tween.h"
#include "core/tween/tween_by_name.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class puppet : public Instance {
  INSTANCE_CLASS(puppet, Instance);
  int count = 0;
  bool lit = false;
};
DEFINE_CLASS(puppet, count, lit);

class hand_puppet : public puppet {
  INSTANCE_CLASS(hand_puppet, puppet);
  double wave = 0;
};
DEFINE_CLASS(hand_puppet, wave);

TEST(EasingTest, MatchesValuesWorkedOutByHand) {
  const struct {
    anim_tween kind;
    // For quad, 0.3 gives 0.3² = 0.09 going in and 1 - 0.7² = 0.51 going out. In-out gives 2 *
    // 0.3² = 0.18 in its first half and, at 0.8, 1 - 2 * 0.2² = 0.92.
    double in, out, in_out_early, in_out_late;  // At 0.3, and the last at 0.8.
  } cases[] = {
      {anim_tween::sine, 0.1089935, 0.4539905, 0.2061074, 0.9045085},
      {anim_tween::quad, 0.09, 0.51, 0.18, 0.92},
      {anim_tween::cubic, 0.027, 0.657, 0.108, 0.968},
      {anim_tween::quart, 0.0081, 0.7599, 0.0648, 0.9872},
      {anim_tween::quint, 0.00243, 0.83193, 0.03888, 0.99488},
      {anim_tween::expo, 0.0078125, 0.875, 0.03125, 0.9921875},
      {anim_tween::circ, 0.0460608, 0.7141428, 0.1, 0.9582576},
      {anim_tween::back, -0.08019954, 0.9071323, -0.07883348, 1.092556},
      {anim_tween::elastic, -0.00390625, 0.875, 0.02393889, 1.003906},
      {anim_tween::bounce, 0.069375, 0.680625, 0.045, 0.88625},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    EXPECT_NEAR(Anim_GetValue({row.kind, anim_ease::in}, 0.3), row.in, 1e-6);
    EXPECT_NEAR(Anim_GetValue({row.kind, anim_ease::out}, 0.3), row.out, 1e-6);
    EXPECT_NEAR(Anim_GetValue({row.kind, anim_ease::in_out}, 0.3), row.in_out_early, 1e-6);
    EXPECT_NEAR(Anim_GetValue({row.kind, anim_ease::in_out}, 0.8), row.in_out_late, 1e-6);
    for (const auto ease : {anim_ease::in, anim_ease::out, anim_ease::in_out}) {
      // Both ends are compared without tolerance, because a finished tween has to land exactly on
      // its target.
      EXPECT_EQ(Anim_GetValue({row.kind, ease}, 0), 0);
      EXPECT_EQ(Anim_GetValue({row.kind, ease}, 1), 1);
    }
    EXPECT_EQ(Anim_GetValue({row.kind, anim_ease{3}}, 0.3), 0);
  }
  // An overshoot of 3 gives 0.5² * (4 * 0.5 - 3) = -0.25.
  EXPECT_NEAR(Anim_GetValue(back_in, 0.5, 3), -0.25, 1e-9);
  // With amplitude 2 and period 0.4 the decay leaves 2 * 2^-2 = 0.5, the sine is 0.5 as well, and
  // 1 + 0.25 is the result.
  EXPECT_NEAR(Anim_GetValue(elastic_out, 0.2, 2, 0.4), 1.25, 1e-9);

  const Vec2 points[] = {{0, 0}, {0.5, 2}, {1, 1}};
  const std::span<const Vec2> channels[] = {points};
  const AnimationCurve drawn{channels};
  // 0.75 is midway between the points (0.5, 2) and (1, 1), hence 1.5. A curve kind with no asset
  // yields 0.
  EXPECT_EQ(Anim_GetValue({.kind = anim_tween::curve_asset, .asset = &drawn}, 0.75), 1.5);
  EXPECT_EQ(Anim_GetValue({.kind = anim_tween::curve_asset}, 0.75), 0);
}

class TweenTest : public GameTest {
 protected:
  // Takes the field by reference and runs before it reads, so the first entry is the value after
  // one frame. The field's owner must outlive the call.
  std::vector<double> watch(const double& value, int frames) {
    std::vector<double> seen;
    for (; frames > 0; --frames) {
      run();
      seen.push_back(value);
    }
    return seen;
  }
};

TEST_F(TweenTest, WaitsMovesAndThenWritesItsEndOnceMore) {
  auto& doll = create<puppet>(5, 0);
  Anim_Create(doll, &Instance::x, {.from = 10, .change = 40, .frames = 4, .delay = 2});
  // The delay leaves the 5 alone instead of writing the start value 10. After it each frame adds
  // 40 / 4.
  EXPECT_THAT(watch(doll.x, 6), ElementsAre(5, 5, 20, 30, 40, 50));
  EXPECT_TRUE(Anim_IsExists(doll, &Instance::x));
  // The tween outlives its last step by one frame, which writes the end again over this 0 and then
  // removes the tween.
  doll.x = 0;
  run();
  EXPECT_EQ(doll.x, 50);
  EXPECT_FALSE(Anim_IsExists(doll));
}

TEST_F(TweenTest, EndsExactlyOnEveryKindOfField) {
  auto& doll = create<puppet>();
  Anim_Create(doll, &puppet::count, {.curve = sine_in, .change = 7, .frames = 3});
  Anim_Create(doll, &puppet::lit, {.to = 1, .frames = 0, .delay = 2});
  // Its 2.5 frames are over partway through the third, so the last step must be cut to the end
  // value and not run past it.
  Anim_Create(doll, &Instance::image_tint, {.curve = circ_in, .to = 16761876, .frames = 2.5});
  Anim_Create(doll, &Instance::hspeed, {.from = 0.1, .to = 0.3, .frames = 3});
  run(3);
  EXPECT_EQ(doll.count, 7);
  EXPECT_TRUE(doll.lit);
  EXPECT_EQ(doll.image_tint, Color{16761876});
  EXPECT_EQ(doll.hspeed, 0.3);
}

TEST_F(TweenTest, TheNewestWinsAndAGoneOwnerIsNotWritten) {
  auto& doll = create<puppet>();
  Anim_Create(doll, &Instance::y, {.change = 100, .frames = 1});
  Anim_Create(doll, &Instance::y, {.change = 4, .frames = 4});
  // The older tween would have put 100 here in the first frame, but the newer one's steps of 4 / 4
  // are what remains.
  EXPECT_THAT(watch(doll.y, 3), ElementsAre(1, 2, 3));
  const TweenId id = Anim_Create(doll, &Instance::x, {.change = 1, .frames = 50});
  doll.destroy();
  run(2);
  EXPECT_FALSE(Anim_IsExists(id, ""));
}

TEST_F(TweenTest, AClassReachesDescendantsOnlyWhenCreating) {
  auto& parent = create<puppet>();
  auto& child = create<hand_puppet>();
  const Tween slow{.change = 9, .frames = 100};
  // Only the descendant has this field, so the class yields a single tween.
  EXPECT_EQ(Anim_Create(class_of<puppet>, "wave", slow).size(), 1U);
  EXPECT_TRUE(Anim_Create(class_of<puppet>, "x", {.frames = -1}).empty());
  const auto ids = Anim_Create(class_of<puppet>, "x", slow);
  // Ids of one call count downwards: the second is one below the first.
  EXPECT_EQ(static_cast<int>(ids.at(1)), static_cast<int>(ids.at(0)) - 1);

  // Unlike creation, this touches only tweens made on instances of the class itself. The child's
  // tween on x goes on, which is why ids[1] can still be destroyed below.
  EXPECT_TRUE(Anim_Destroy(class_of<puppet>, "x", TweenEnd::skip_to_end));
  EXPECT_FALSE(Anim_Destroy(class_of<puppet>, ""));
  EXPECT_EQ(parent.x, 9);
  // An id alone is not enough: the field name has to match too.
  EXPECT_FALSE(Anim_Destroy(ids[1], "y"));
  EXPECT_TRUE(Anim_Destroy(ids[1], "x"));
  EXPECT_TRUE(Anim_IsExists(child, &hand_puppet::wave));

  Anim_Create(GlobalScope{}, "death_count", slow);
  EXPECT_TRUE(Anim_Destroy(GlobalScope{}, "", TweenEnd::skip_to_end));
  EXPECT_EQ(global().death_count, 9);
}

// Builds a tween from 10 to 110 along a curve that rises early. Halfway its height is 0.5 * 1 +
// 0.25 * 1 = 0.75, so a tween of two frames reads 10 + 75 = 85 after the first.
BezierTween arc(int duration, int delay = 0) {
  BezierCurve curve = Bezier_CreateStruct(0, 0, 1, 1);
  Bezier_AddPoint(curve, 0, 1);
  return {.bezier_struct = curve,
          .tweenstart = 10,
          .change = 100,
          .duration = duration,
          .delay = delay};
}

TEST_F(TweenTest, BezierTweensDriveEveryKindOfSlot) {
  const auto members = std::make_shared<NumberStruct>(NumberStruct{{"size", 0}});
  const auto array = std::make_shared<NumberArray>(2);
  const auto list = std::make_shared<NumberList>(2);
  const auto map = std::make_shared<NumberMap>(NumberMap{{7, 0}});
  const auto grid = std::make_shared<NumberGrid>(2, std::vector<double>(3));
  auto& doll = create<puppet>();
  const std::pair<BezierTarget, SlotName> slots[] = {{members, "size"},
                                                     {array, 1},
                                                     {list, 0},
                                                     {map, 7},
                                                     {grid, "1,2"},
                                                     {grid, GridCell{0, 1}},
                                                     {Ref<Instance>(doll), "x"},
                                                     {class_of<puppet>, "y"},
                                                     {list, "death_count"}};
  // A duration of -2 acts like 2. The last slot pairs a list with a name that is no index, and the
  // value arrives in the global of that name.
  for (const auto& [target, name] : slots) EXPECT_TRUE(Bezier_Create(target, name, arc(-2)));
  // Two entries end at index 1, and the grid's two rows end at row 1, so both of these targets are
  // out of range.
  EXPECT_FALSE(Bezier_Create(list, 2, arc(2)));
  EXPECT_FALSE(Bezier_Create(grid, "2,0", arc(2)));
  run();
  EXPECT_THAT((std::vector<double>{members->at("size"), array->at(1), list->at(0), map->at(7),
                                   (*grid)[1][2], (*grid)[0][1], doll.x, doll.y}),
              testing::Each(85));
  EXPECT_EQ(global().death_count, 85);
  // Takes the slot away while its tween is still running. The other tweens must carry on to 110
  // regardless.
  list->clear();
  EXPECT_THAT(watch(doll.x, 2), ElementsAre(110, 110));
  EXPECT_FALSE(Bezier_IsExists(list));
}

TEST_F(TweenTest, ABezierTweenReplacesThoseOnItsSlotWhenOneHasItsDelay) {
  const auto array = std::make_shared<NumberArray>(1);
  Bezier_Create(array, 0, arc(0, 0));
  Bezier_Create(array, 0, arc(2, 1));
  // Shares its delay with the second tween, and so removes the first as well, whose delay differs.
  // Had the first stayed, the array would show 110 in the first frame and not 0.
  Bezier_Create(array, 0, arc(0, 1));
  EXPECT_THAT(watch(array->at(0), 3), ElementsAre(0, 110, 110));
  EXPECT_FALSE(Bezier_Destroy(array, 0));
}

}  // namespace
