/*
 * Checks what single glyphs do once typed: shaking, rainbow colour, fading and the surface they
 * draw into. Most tests type a short markup, keep a reference to a glyph and compare its fields
 * after some frames. The type helper has already run one frame, so the expected values count from
 * there.
 */
#include "text/text_hooks.h"
#include "text/text_test.h"

namespace {

using Glyph = TextTest;

TEST_F(Glyph, JitterHoldsForTwoFrames) {
  const auto glyph = type("{effect 0}a")->_list_inst[0];
  const auto offset = [&] { return Vec2{glyph->_offset_x, glyph->_offset_y}; };
  EXPECT_EQ(offset(), Vec2{});
  for (int pair = 0; pair < 10; ++pair) {
    const Vec2 before = offset();
    run();
    const Vec2 shaken = offset();
    run();
    EXPECT_NE(shaken, before);
    EXPECT_EQ(offset(), shaken);
    EXPECT_TRUE((Rect{-1, -1, 1, 1}.contains(shaken)));
  }
}

TEST_F(Glyph, TheRainbowDriftsOneHueAFrameAndOneAPixel) {
  const auto typer = type("{instant true}{color `rainbow`}ab");
  const Color neighbour = typer->_list_inst[1]->color_text[0];
  // The second letter stands 8 to the right, at 108, and one frame has passed: 108 + 1 = 109. The
  // first letter, at 100, reaches that hue eight frames later.
  EXPECT_EQ(neighbour, hsv(109, 255, 255));
  run(8);
  EXPECT_EQ(typer->_list_inst[0]->color_text[0], neighbour);
}

TEST_F(Glyph, RowsOfTheItemListFadeAtTheWindowsEdges) {
  text_hooks().item_list_top = [] { return 200; };
  const auto list = type("{instant true}{depth -500}{scale 2}a&b&c&d");
  // Rows are 16 * 2 = 32 high, so the four start at 200, 232, 264 and 296. Moving the list up by
  // 32 takes the first out at the top and brings the fourth to where the third was.
  const auto top = list->_list_inst[0];
  const auto below = list->_list_inst[3];
  EXPECT_EQ(list->_list_inst[2]->alpha, 1);
  EXPECT_EQ(below->alpha, 0);

  list->y -= 32;
  run(5);
  const double earlier = top->alpha;
  run();
  EXPECT_LT(earlier, 1);
  EXPECT_NEAR(top->alpha, earlier * 0.8, 1e-9);
  EXPECT_NEAR(below->alpha, 1 - top->alpha, 1e-9);
}

TEST_F(Glyph, TakesTheTypersAlphaOnlyInBattleAndNotInTheItemList) {
  GameDefinition game = vellhaven();
  // The battle room is replaced by a bare one with the same id, so only the room itself can make
  // the difference.
  std::erase_if(game.rooms, [](const RoomDefinition& room) { return room.room == room_battle; });
  game.rooms.push_back({room_battle});
  start(game);
  enter_empty_room();
  const auto typed_alpha = [&] { return type("{alpha 0.5}a")->_list_inst[0]->alpha; };
  EXPECT_EQ(typed_alpha(), 1);
  enter(room_battle);
  EXPECT_EQ(typed_alpha(), 0.5);
  text_hooks().item_list_top = [] { return 200; };
  EXPECT_EQ(typed_alpha(), 1);
}

TEST_F(Glyph, DrawsIntoItsSurfaceAndOnScreenOnceThatIsFreed) {
  launch(Video::offscreen);
  enter_empty_room();
  Surface surface({640, 480});
  // In its first frame a colour split has not shaken yet, so the three copies add up exactly.
  const auto typer =
      type(surface_command(surface) + "{effect 1}{color_text `orange`}{sprite `spr_pixel`}");
  EXPECT_EQ(graphics().read_surface(surface).color_at(100, 200), Color::orange);
  EXPECT_EQ(graphics().read_surface(game_surface()).color_at(100, 200), Color::black);

  // Without the effect the copies cannot shake apart before the second reading.
  typer->_list_inst[0]->effect = TextEffect::none;
  surface = {};
  run();
  EXPECT_EQ(graphics().read_surface(game_surface()).color_at(100, 200), Color::orange);
}

}  // namespace
