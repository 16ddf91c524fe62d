/*
 * Follows captions from CC_Add through the panel that shows them, frame by frame. Each caption is
 * a typer of its own, so the tests hold references to the typers and see them turn empty when a
 * line leaves. The frame counts build on each other, so an added run shifts the later ones.
 */
#include "text/closed_captions.h"
#include "text/text_test.h"

namespace {

using Captions = TextTest;

TEST_F(Captions, ALineFadesInStaysItsTimeAndFadesOut) {
  const auto& panel = the<closed_captions>();
  CC_Add("A bell.");
  run();
  const Ref<text_typer> line = first<text_typer>();
  EXPECT_EQ(line->_list_inst[0]->position(), (Vec2{70, 368}));
  EXPECT_EQ(line->_list_inst[0]->alpha, 0);
  run(16);
  EXPECT_EQ(line->_list_inst[0]->alpha, 1);
  EXPECT_EQ(panel._alpha, 1);
  EXPECT_EQ(panel._up, 32);

  // The runs above have used 1 + 16 = 17 of the caption's 60 frames.
  EXPECT_EQ(run_until([&] { return !panel._showed; }), 60 - 17);
  EXPECT_EQ(run_until([&] { return !line; }), 10);
  EXPECT_GT(panel._alpha, 0);
  run(6);
  EXPECT_EQ(panel._alpha, 0);
}

TEST_F(Captions, LinesStackUpwardAndLeaveInOrder) {
  const auto& panel = the<closed_captions>();
  CC_Add("two&rows", 30);
  CC_Add("brief", 1);
  CC_Add("long", 100);
  run(29);
  std::vector<Ref<text_typer>> lines;
  for (auto& typer : all<text_typer>()) lines.emplace_back(typer);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0]->y, 272);
  EXPECT_EQ(lines[1]->y, 336);
  EXPECT_EQ(lines[2]->y, 368);

  run(10);
  EXPECT_EQ(panel._up, 128);
  run(15);
  EXPECT_FALSE(lines[0] || lines[1]);
  EXPECT_EQ(lines[2]->y, 368);
  EXPECT_EQ(panel._up, 32);

  lines[2].destroy();
  run();
  EXPECT_FALSE(panel._showed);
}

}  // namespace
