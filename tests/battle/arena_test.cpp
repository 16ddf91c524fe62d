/*
 * Tests the battle arena at three levels: the polygon functions on plain outlines; the board with
 * its extra pieces, covers and pushing walls in a running turn; and the picture read back from the
 * screen. The board tests change something, run some frames and then ask the board or the soul,
 * since pieces and sizes take effect as frames pass. ArenaPictureTest starts again with offscreen
 * video and samples colours at room points, under several views.
 */
#include "arena_fixture.h"
#include "battle/arena/battle_board_cover_shapes.h"
#include "battle/arena/battle_board_extra_roundrect.h"
#include "battle/bullets/battle_bullet_test.h"
#include "battle/overlays/battle_fader.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "core/tween/tween.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::vector<Vec2> ell{{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
const std::vector<Vec2> comb{{0, 0},   {90, 0},  {90, 60}, {70, 60}, {60, 20},
                             {45, 60}, {30, 20}, {20, 60}, {0, 60}};
const std::vector<Vec2> diamond{{0, -50}, {50, 0}, {0, 50}, {-50, 0}};

// A left edge counts as inside and a right edge as outside: (0, 20) is in the ell, (100, 20) is
// not. Row 20 of the comb touches the tips of both notches without crossing the outline there, so
// counting a tip as one crossing would put (45, 20) outside.
TEST(Polygon, KnowsItsInsideAlsoOnRowsThatMeetVertices) {
  const struct {
    const std::vector<Vec2>& outline;
    Vec2 point;
    bool inside;
  } cases[] = {
      {ell, {25, 75}, true},      {ell, {75, 75}, false},    {ell, {25, 50}, true},
      {ell, {0, 20}, true},       {ell, {100, 20}, false},   {ell, {20, 0}, true},
      {ell, {20, 100}, true},     {ell, {-1, 50}, false},    {diamond, {0, 0}, true},
      {diamond, {-60, 0}, false}, {diamond, {60, 0}, false}, {diamond, {10, -50}, false},
      {comb, {45, 20}, true},     {comb, {30, 40}, false},   {comb, {45, 50}, true},
      {comb, {80, 20}, true},     {comb, {55, 60}, false},
  };
  for (const auto& [outline, point, inside] : cases) {
    EXPECT_EQ(polygon_contains(outline, point), inside) << point.x << ", " << point.y;
  }
}

TEST(Polygon, IsCutIntoTrianglesThatCoverItExactly) {
  EXPECT_THAT(triangulate(menu_board_extents.corners()),
              ElementsAre(Triangle{0, 1, 3}, Triangle{1, 2, 3}));
  EXPECT_THAT(triangulate(ell), ElementsAre(Triangle{1, 0, 2}, Triangle{2, 0, 3}, Triangle{0, 3, 5},
                                            Triangle{3, 4, 5}));
  double area = 0;
  for (const auto [a, b, c] : triangulate(comb)) {
    area += std::abs(cross(comb[b] - comb[a], comb[c] - comb[a])) / 2;
  }
  // Each notch is a triangle 25 wide and 40 deep, 500 in area, which leaves 4400. Overlapping
  // triangles would add to the sum, and gaps would take from it.
  EXPECT_EQ(area, 90 * 60 - 2 * 500);
}

TEST(Polygon, ShapesWithoutAnInsideStillAnswer) {
  const std::vector<Vec2> bow_tie{{0, 0}, {100, 100}, {100, 0}, {0, 100}};
  // The doubled point makes an edge of length 0, on which a projection would divide by zero unless
  // that is caught.
  const std::vector<Vec2> stutter{{5, 5}, {5, 5}, {9, 5}};
  EXPECT_THAT(triangulate(bow_tie), IsEmpty());
  EXPECT_THAT(triangulate({}), IsEmpty());
  EXPECT_FALSE(polygon_contains({}, {}));
  EXPECT_FALSE(polygon_contains(stutter, {6, 5}));
  EXPECT_THAT(nearest_on_polygon(stutter, {0, 0}), IsAt(5, 5));
  EXPECT_THAT(nearest_on_polygon(std::array{Vec2{3, 4}}, {3, 4}), IsAt(3, 4));
  // From the centre every point of the circle is equally near; the answer is fixed to the one on
  // the right.
  EXPECT_THAT(nearest_on_circle({7, 7}, 10, {7, 7}), IsAt(17, 7));
}

TEST_F(ArenaTest, ATurnedConcavePieceHoldsAndLimitsInRoomCoordinates) {
  auto& piece = Battle_CreateBoardExtra({.x = 200, .y = 200, .rot = 45});
  EXPECT_THAT(piece.limit({1, 2}), IsAt(1, 2));
  for (const Vec2 vertex : ell) Battle_AddBoardExtraVertex(piece, vertex);
  run(2);

  // A quarter turn: its x axis points up the screen, and its y axis to the right.
  EXPECT_TRUE(board().contains({275, 175}));
  EXPECT_TRUE(board().contains({225, 125}));
  EXPECT_FALSE(board().contains({275, 125}));
  // After the turn a local (x, y) lies at room (200 + y, 200 - x). This point is local (80, 60),
  // in the ell's notch, and 10 away from the edge at y 50, so it moves to local (80, 50).
  EXPECT_THAT(board().limit({260, 120}), IsAt(250, 120));
  EXPECT_THAT(board().limit({180, 80}), IsAt(200, 100));
  EXPECT_THAT(board().limit({400, 240}), IsAt(400, 255));
}

TEST_F(ArenaTest, ResizesOverTimeAndStopsASideThatIsLeftOut) {
  Battle_SetBoardSize({.left = 83, .right = 83});
  run(5);
  EXPECT_TRUE(Battle_IsBoardTransforming());
  // `left` is missing here, so it stops where five frames have brought it: 40 of its 200 pixels,
  // from 283 to 243. The turning angle started below does not count as transforming.
  Battle_SetBoardSize({.up = 10, .right = 50, .frames = 0});
  Anim_Create(board(), &battle_board::angle, {.to = 90, .frames = 50});
  EXPECT_FALSE(Battle_IsBoardTransforming());
  run(5);
  EXPECT_EQ(board().inner_area(), (Rect{320 - 243, 310, 370, 385}));
}

TEST_F(ArenaTest, SpinsOneStepAheadOfItsRectangleWhichTakesNoVertices) {
  board().rot = 2;
  Battle_AddBoardVertex(*board().mainboard, {0, 500});
  run(3);
  EXPECT_EQ(board().angle, 6);
  // The main piece has the board's angle of the frame before. It is still two triangles, so the
  // vertex was ignored.
  EXPECT_EQ(board().mainboard->rot, 4);
  EXPECT_EQ(board().mainboard->listDivideIndex.size(), 2);
}

TEST_F(ArenaTest, ExtraPiecesComeAndGoWithTheirMakers) {
  auto& bay = Battle_CreateBoardExtraRect({320, 250, 10, 10, 30, 30});
  auto& rounded = Battle_CreateBoardExtraRoundrect({100, 100, 100, 20});
  run();
  EXPECT_FALSE(board().contains({320, 245}));
  run();
  EXPECT_TRUE(board().contains({320, 245}));
  run();
  EXPECT_EQ(global().borderCount, 8);
  EXPECT_TRUE(board().contains({148, 100}));
  // The corner is an arc round (130, 130) with radius 20: (140, 140) is 14.1 from there, (148,
  // 148) is 25.5.
  EXPECT_TRUE(board().contains({140, 140}));
  EXPECT_FALSE(board().contains({148, 148}));

  bay.rot = 30;
  run(3);
  // Three steps of 30 stand the bay upright, so it now reaches from y 220 to 280 instead of 240 to
  // 260.
  EXPECT_TRUE(board().contains({320, 225}));

  bay.destroy();
  rounded.destroy();
  EXPECT_FALSE(board().contains({320, 245}));
  run();
  EXPECT_EQ(global().borderCount, 1);
}

TEST_F(ArenaTest, ACoverIsSolidToItsFrameAndShovesTheSoulAside) {
  // The hole reaches 15 to each side, 25 up and 30 down, and its frame adds 5. That makes x 480 to
  // 520 and y 330 to 395 solid, without the right and bottom edges themselves.
  auto& cover = Battle_CreateBoardCover({500, 360, 15, 15, 25, 30});
  run();
  for (const Vec2 solid : {Vec2{480, 330}, Vec2{519.9, 394.9}}) EXPECT_TRUE(at_point<block>(solid));
  for (const Vec2 open : {Vec2{479.9, 360}, Vec2{520, 360}, Vec2{500, 329.9}, Vec2{500, 395}}) {
    EXPECT_FALSE(at_point<block>(open));
  }

  soul().move_to({460, 360});
  cover.hspeed = -2;
  // The left edge moves 22 times by 2, from 480 to 436, and the soul ends just over 4 to the left
  // of it.
  run(22);
  EXPECT_THAT(soul().position(), IsAt(431.99, 360));
  cover.destroy();
  EXPECT_FALSE(any<block>());
}

TEST_F(ArenaTest, NoWallHoldsUpTheFrame) {
  auto& wall = create<block>(-1e9, -1e9);
  // The wall covers the whole room, so no push can get the soul clear, and the step has to give up
  // instead of searching on.
  wall.set_image_scale(2e9);
  wall.pushSoulEnabled = true;
  run();
  EXPECT_TRUE(board().inner_area().contains(soul().position()));
}

TEST_F(ArenaTest, APushingWallMovesTheSoulClear) {
  auto& wall = create<block>(318, 310);
  wall.set_image_scale(9);
  wall.pushSoulEnabled = true;
  soul().move_to({319, 314});
  run();
  EXPECT_FALSE(overlaps(wall, soul()));
}

/// A red room with a green left half, behind the arena.
class two_tone_wall : public Instance {
  INSTANCE_CLASS(two_tone_wall, Instance);

  void on_draw() override {
    draw::rectangle({-500, -500, 1100, 1000}, Color::red);
    draw::rectangle({-500, -500, 320, 1000}, Color::green);
  }
};
DEFINE_CLASS(two_tone_wall);

class ArenaPictureTest : public ArenaTest {
 protected:
  ArenaPictureTest() {
    // The base constructor has already begun a turn, but launching starts the game anew, so the
    // turn is begun again.
    launch(Video::offscreen);
    begin_turn();
    soul().visible = false;
    create<two_tone_wall>(0, 0, -550);
  }

  /// What the screen shows at each room point, wherever the view has put it.
  static std::vector<Color> shown_at(std::initializer_list<Vec2> points) {
    const Picture screen = graphics().read_surface(game_surface());
    const View& view = scene().view();
    const Vec2 view_center{view.x + view.width / 2, view.y + view.height / 2};
    std::vector<Color> colors;
    for (const Vec2 point : points) {
      // In a view 800 wide the factor is 640 / 800, so a point 100 from the view's centre lands 80
      // from the screen's.
      const Vec2 at = game_center + rotated(point - view_center, view.angle) * (640 / view.width);
      colors.push_back(screen.color_at(static_cast<int>(at.x), static_cast<int>(at.y)));
    }
    return colors;
  }
};

TEST_F(ArenaPictureTest, PiecesShareOneOutlineWhichClipsBullets) {
  using enum Color;
  Battle_CreateBoardExtraRect({400, 250, 10, 10, 30, 30});
  Battle_CreateBoardExtraCircle({200, 255, 30});
  create<battle_bullet_test>(520, 270).type = BulletType::yellow;
  run(3);
  EXPECT_THAT(shown_at({{400, 252}, {400, 237}, {350, 252}, {400, 230}}),
              ElementsAre(black, white, white, red));
  EXPECT_THAT(shown_at({{200, 252}, {200, 275}, {200, 222}}), ElementsAre(black, black, white));
  // The bullet shows inside, at 256, but neither on the frame nor beyond it.
  EXPECT_THAT(shown_at({{520, 256}, {520, 253}, {520, 245}}), ElementsAre(yellow, white, red));
}

TEST_F(ArenaPictureTest, HolesShowWhatIsBehindThemHoweverTheViewIsTurned) {
  using enum Color;
  Battle_CreateBoardCover({400, 360, 15, 15, 25, 30});
  Battle_CreateBoardCoverCircle({250, 300, 15});
  auto& rounded = create<battle_board_cover_roundrect>(320, 320);
  rounded.size = 40;
  rounded.precision = 12;
  create<battle_bullet_test>(410, 330).type = BulletType::yellow;

  for (const auto [angle, zoom] : {Vec2{0, 1}, Vec2{180, 1}, Vec2{30, 0.8}, Vec2{-70, 1.5}}) {
    SCOPED_TRACE(angle);
    camera& view = the<camera>();
    view.angle = angle;
    view.scale_x = view.scale_y = zoom;
    run(3);
    // The hole's lower frame would lie at y 390 to 395, but it is not drawn outside the arena, so
    // (400, 393) stays red.
    EXPECT_THAT(shown_at({{400, 345}, {382.5, 370}, {410, 315}, {370, 370}, {400, 393}}),
                ElementsAre(red, white, yellow, black, red));
    EXPECT_THAT(shown_at({{250, 300}, {250, 317.5}, {310, 320}, {330, 320}, {320, 342.5}}),
                ElementsAre(green, white, green, red, white));
  }

  rounded.destroy();
  destroy_all<arena_cover>();
  run();
  EXPECT_THAT(shown_at({{250, 300}, {320, 320}}), ElementsAre(black, black));
}

TEST_F(ArenaPictureTest, TheFaderCoversTheViewHoweverTheCameraShakesZoomsOrTurns) {
  auto& sheet = the<battle_fader>();
  sheet.depth = -9999;
  sheet.color = Color::blue;
  sheet.alpha = 1;
  for (const auto [angle, zoom] : {Vec2{0, 1}, Vec2{0, 1.25}, Vec2{30, 1}, Vec2{-70, 0.85}}) {
    camera& view = the<camera>();
    view.angle = angle;
    view.scale_x = view.scale_y = zoom;
    Camera_Shake(CameraShake::rumble(8));
    bool has_shaken = false;
    for (int frame = 0; frame < 8; ++frame) {
      run();
      has_shaken = has_shaken || view._shake_pos_x != 0 || view._shake_pos_y != 0;
      const Picture screen = graphics().read_surface(game_surface());
      // The corners are farthest from the centre, so a sheet too small for the turn, zoom or shake
      // shows there first.
      for (const auto [x, y] : {Vec2{0, 0}, Vec2{639, 0}, Vec2{0, 479}, Vec2{639, 479}}) {
        EXPECT_EQ(screen.color_at(round_to_int(x), round_to_int(y)), Color::blue)
            << x << ", " << y << " in frame " << frame << " at " << angle << " degrees, zoom "
            << zoom;
      }
    }
    EXPECT_TRUE(has_shaken);
  }
}

}  // namespace
