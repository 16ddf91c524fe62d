/*
 * Builds small rooms, runs frames through them and checks the order and outcome of what the scene
 * does. A `witness` writes each event it gets into a Journal in the registry, and can run one
 * action in mid-frame; a `marker` writes its name when drawn and remembers when its alarm rang.
 * The tests compare what `noted()` answers, which also empties the Journal. Motion, handles and
 * masks are read from the instances themselves.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal : std::vector<std::string> {};

/// What has been noted since the last call.
std::vector<std::string> noted() { return std::exchange(registry<Journal>(), {}); }

constexpr int two_cells[] = {0, 1};
constexpr SpriteInfo blinker{
    .width = 8, .height = 8, .cells = two_cells, .mask = {.right = 8, .bottom = 8}};

/// Notes every event that reaches it, and can act on one.
class witness : public Instance {
  INSTANCE_CLASS(witness, Instance);

  int score = 0;
  std::string acts_on;
  std::function<void()> act;

  // The event is written before the action runs, so whatever the action causes is noted after it.
  // Taking `act` out before the call makes it run once, even if it brings the same event about
  // again.
  void note(const std::string& event) {
    registry<Journal>().push_back(event);
    if (event == acts_on && act) std::exchange(act, nullptr)();
  }
  void on_room_start() override { note("room start"); }
  void on_destroy() override { note("destroy"); }
  void on_cleanup() override { note("cleanup"); }
  void on_begin_step() override { note("begin step"); }
  void on_alarm(int) override { note("alarm"); }
  void on_key_press(Key) override { note("key"); }
  void on_step() override { note("step"); }
  void on_outside_room() override { note("outside"); }
  void on_collision(Instance&) override { note("collision"); }
  void on_end_step() override { note("end step"); }
  void on_animation_end() override { note("animation end"); }
  void on_pre_draw() override { note("pre-draw"); }
  void on_draw_begin() override { note("draw begin"); }
  void on_draw() override { note("draw"); }
  void on_post_draw() override { note("post-draw"); }
  void on_draw_gui() override { note("gui"); }
  void on_draw_gui_end() override { note("gui end"); }
};
DEFINE_CLASS(witness, score);

/// Notes only its name, when it is drawn or an alarm rings.
class marker : public Instance {
  INSTANCE_CLASS(marker, Instance);

  std::string name;
  std::int64_t rang_in = 0;

  void on_alarm(int) override { rang_in = scene().frame(); }
  void on_draw() override { registry<Journal>().push_back(name); }
};
DEFINE_CLASS(marker);

class child_marker : public marker {
  INSTANCE_CLASS(child_marker, marker);
};
DEFINE_CLASS(child_marker);

constexpr Room hall{"hall"};
constexpr Room yard{"yard"};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    start({.rooms = {{hall}, {yard, [] { create<witness>(); }, {1000, 480}}}});
  }
};

TEST_F(SceneTest, AFrameRunsItsPassesInOrder) {
  auto& subject = create<witness>(0, 0);
  subject.image = Sprite{&blinker};
  // Two cells at two a frame are over within one frame, so the animation ends in this one.
  subject.image_speed = 2;
  subject.hspeed = -100;  // Outside, and on the marker, only after the motion.
  subject.collides_with = class_of<marker>;
  subject.set_alarm(0, 1);
  // Stands where the motion ends, 0 - 100 = -100, and is of a derived class, which `collides_with`
  // must match too.
  auto& obstacle = create<child_marker>(-100, 0);
  obstacle.image = Sprite{&blinker};
  obstacle.visible = false;
  hold(Key::z);
  run();
  EXPECT_THAT(noted(), ElementsAre("begin step", "alarm", "key", "step", "outside", "collision",
                                   "end step", "animation end", "pre-draw", "draw begin", "draw",
                                   "post-draw", "gui", "gui end"));
  EXPECT_EQ(subject.previous_position, (Vec2{0, 0}));
}

TEST_F(SceneTest, ANewInstanceJoinsTheLaterPassesOfItsFrame) {
  auto& maker = create<witness>();
  maker.acts_on = "step";
  maker.act = [&] {
    maker.destroy();
    create<witness>().hspeed = 3;
  };
  // Keeps the draw passes out of the list. The end step noted below is the new witness's, as the
  // maker is gone by then.
  display().drawing = false;
  run();
  EXPECT_THAT(noted(), ElementsAre("begin step", "step", "destroy", "cleanup", "end step"));
  EXPECT_EQ(the<witness>().x, 3);
}

TEST_F(SceneTest, AnAlarmCountsFromItsFrameWhicheverPhaseSetsIt) {
  auto& setter = create<witness>();
  for (const char* phase : {"begin step", "alarm", "step", "end step", "gui end"}) {
    auto& bell = create<marker>();
    setter.set_alarm(0, 1);
    setter.acts_on = phase;
    setter.act = [&] { bell.set_alarm(3, 2); };
    // The action runs in the next frame. If `frame()` is 7 here, the bell is set in 8 and must
    // ring in 10, whether that frame's alarm pass was still to come or over.
    const auto set_in = scene().frame() + 1;
    run(5);
    EXPECT_EQ(bell.rang_in, set_in + 2) << phase;
  }
}

TEST_F(SceneTest, DrawsByDepthThenByAge) {
  for (const auto& [name, depth] : {std::pair{"a", 0}, {"b", -5}, {"c", 5}, {"d", 0}}) {
    create<marker>(0, 0, depth).name = name;
  }
  run();
  EXPECT_THAT(noted(), ElementsAre("c", "a", "d", "b"));
  for (auto& each : all<marker>()) each.depth = 1;
  run();
  EXPECT_THAT(noted(), ElementsAre("a", "b", "c", "d"));
}

TEST_F(SceneTest, HandlesGoEmptyAtOnceAndLoopsSurviveChanges) {
  const Ref<marker> older = create<marker>();
  const Ref<marker> younger = create<child_marker>();
  int visits = 0;
  for (auto& each : all<marker>()) {
    ++visits;
    younger.destroy();
    each.destroy();
    // If the loop reached these, each visit would add a hundred more and it would not end.
    for (int i = 0; i < 100; ++i) create<marker>();
  }
  EXPECT_EQ(visits, 1);
  EXPECT_FALSE(older);
  run();
  EXPECT_FALSE(younger);
  // A write through an empty handle must reach no living marker: every x below is still 0.
  younger->x = 7;
  EXPECT_EQ(all<marker>().count(), 100);
  for (const auto& each : all<marker>()) EXPECT_EQ(each.x, 0);
  EXPECT_FALSE(the<child_marker>().exists());
}

TEST_F(SceneTest, ClassesAndFieldsAreFoundByName) {
  EXPECT_EQ(find_class("child_marker")->parent(), class_of<marker>);
  EXPECT_EQ(find_class("nobody"), nullptr);
  EXPECT_EQ(stable_number("a"), 1678518574) << "Saves hold these numbers";
  Instance& made = create(*find_class(class_of<witness>->number()));
  // An int field rounds: 2.6 becomes 3, where cutting off would give 2.
  made.field("score").set(2.6);
  // y grows downward, so -4 points up, which is direction 90.
  made.field("vspeed").set(-4);
  EXPECT_EQ(the<witness>().score, 3);
  EXPECT_EQ(made.field("direction").get(), 90);
  EXPECT_FALSE(made.field("nothing"));
}

TEST_F(SceneTest, ARoomEndsAfterEndStepAndTheNextIsSteppedBeforeItIsDrawn) {
  auto& leaver = create<witness>();
  leaver.acts_on = "begin step";
  // This only asks for the change: the frame goes on through its end step, then the room is
  // swapped and nothing is drawn.
  leaver.act = [] { scene().go_to(yard); };
  run();
  EXPECT_THAT(noted(), ElementsAre("begin step", "step", "end step", "cleanup", "room start"));
  run();
  EXPECT_EQ(noted().front(), "begin step");
  EXPECT_FALSE(scene().go_to(Room{"cellar"}));
}

TEST_F(SceneTest, APersistentRoomWaitsAsItWasLeft) {
  const Ref<marker> resident = create<marker>(12, 0);
  resident->set_alarm(0, 5);
  const Ref<marker> traveller = create<marker>();
  traveller->persistent = true;
  scene().set_room_persistent(true);
  enter(yard);
  // Longer than the alarm's 5 frames, yet after the return it still needs all 5: time stands still
  // in a persistent room left behind.
  run(20);
  EXPECT_FALSE(resident);
  EXPECT_TRUE(traveller);

  enter(hall);
  EXPECT_EQ(first<marker>(), resident.get());
  EXPECT_EQ(run_until([&] { return resident->rang_in > 0; }), 5);

  scene().set_room_persistent(false);
  enter(yard);
  enter(hall);
  EXPECT_EQ(all<marker>().count(), 1);
}

TEST_F(SceneTest, ARestartForgetsEverything) {
  create<marker>().persistent = true;
  enter(yard);
  runtime().restart();
  run();
  EXPECT_EQ(scene().room(), hall);
  EXPECT_FALSE(any<marker>());
  EXPECT_THAT(noted(), IsEmpty());
  runtime().quit();
  runtime().restart();
  run(2);
  EXPECT_FALSE(engine().is_running());
}

TEST_F(SceneTest, SpeedKeepsItsDirectionThroughZeroAndGravityActsFirst) {
  auto& mover = create<marker>();
  mover.direction = 90;
  mover.speed = -2;
  run();
  EXPECT_EQ(mover.position(), (Vec2{0, 2}));
  mover.speed = 0;
  mover.speed += 3;
  // Gravity takes 1 from the upward 3 before the move, so y goes from 2 to 0; acting after the
  // move, it would leave y at -1.
  mover.gravity = 1;
  run();
  EXPECT_EQ(mover.position(), (Vec2{0, 0}));
  EXPECT_EQ(mover.direction, 90);
}

TEST_F(SceneTest, TheViewFollowsInsideTheRoom) {
  enter(yard);
  auto& walker = create<marker>();
  scene().view().target = Ref<Instance>(walker);
  // The view is 640 wide and centres on the target: 500 - 320 = 180. For 10 it stops at 0, for 990
  // at 1000 - 640 = 360.
  for (const auto& [x, left] : {std::pair{10, 0}, {500, 180}, {990, 360}}) {
    walker.x = x;
    run();
    EXPECT_EQ(scene().view().x, left);
  }
}

TEST_F(SceneTest, MasksScaleTurnAndMirrorAtSubPixelPrecision) {
  auto& bar = create<marker>(100, 100);
  bar.image = Sprite{&blinker};
  bar.image_scale_x = -10;  // 80 by 8, reaching left.
  // The bar covers x from 20 to 100 and y from 100 to 108; the points lie 0.01 inside or outside
  // an edge.
  EXPECT_TRUE(at_point<marker>({20.01, 107.99}));
  EXPECT_FALSE(at_point<marker>({19.99, 104}));
  EXPECT_FALSE(at_point<marker>({100.01, 104}));

  bar.image_angle = 45;  // Now reaching down and left.
  auto& dot = create<child_marker>(60, 136);
  dot.mask = Sprite{&blinker};
  EXPECT_EQ(touching<marker>(dot), &bar);
  EXPECT_FALSE(touching<marker>(dot, {-12, -30})) << "Inside the box round the bar, off the bar";
  EXPECT_FALSE(in_rectangle<child_marker>({68, 130, 90, 150})) << "Touching is not overlapping";
  EXPECT_TRUE(in_rectangle<child_marker>({67.99, 130, 90, 150}));

  bar.image_scale_y = 0;
  EXPECT_FALSE(touching<marker>(dot));
}

TEST(RandomTest, GivesTheSameNumbersEverywhere) {
  Random random(0);  // SplitMix64 starts with 0xE220A8397B1DCDAF and 0x6E789E6AA1B965F4.
  // The low byte of the first number. The next check takes the second as a fraction of 2^64, which
  // leaves its top 16 bits before the point.
  EXPECT_EQ(random.integer(0, 255), 0xAF);
  EXPECT_NEAR(random.real(0, 0x10000), 0x6E78, 1);
}

}  // namespace
