/*
 * Plays the overworld through key presses and checks walking, walls, talking, warps, room music
 * and the monologue's layout. The fixture enters a room and lets it run for two frames before a
 * test acts. Tests then place or walk the player, run frames and look at the live figures,
 * triggers and flags. Distances follow from a walking speed of 2 pixels a frame, counting the
 * extra frame that walk() adds.
 */
#include "assets/sounds.h"
#include "battle/arena/block.h"
#include "core/flags/flags.h"
#include "core/music/music.h"
#include "frontend/overworld/char_player.h"
#include "frontend/overworld/fixtures.h"
#include "frontend/overworld/hints.h"
#include "frontend/overworld/monologue.h"
#include "frontend/overworld/trigger_corridor.h"
#include "frontend/overworld/trigger_warp.h"
#include "frontend/windows/ui_dialog.h"
#include "support/game_test.h"
#include "support/typed_pages.h"

namespace {

class Overworld : public GameTest {
 protected:
  Overworld() { visit(room_area_0); }

  void visit(Room room) {
    enter(room);
    run(2);
  }
  /// Holds the keys for that many frames, and runs the one that the player walks on afterwards.
  void walk(std::initializer_list<Key> keys, int frames) {
    for (const Key key : keys) hold(key);
    run(frames);
    for (const Key key : keys) release(key);
    run();
  }
  static char_player& player() { return the<char_player>(); }
};

TEST_F(Overworld, KeysWalkAndTurnThePlayerForOneFrameLongerThanTheyAreHeld) {
  const struct {
    Key first, second;
    Vec2 way;
    Facing facing;
  } cases[] = {
      {Key::up, Key::right, {1, -1}, Facing::up},     {Key::up, Key::left, {-1, -1}, Facing::left},
      {Key::down, Key::left, {-1, 1}, Facing::down},  {Key::up, Key::down, {0, -1}, Facing::up},
      {Key::left, Key::right, {-1, 0}, Facing::left},
  };
  constexpr Vec2 middle{160, 170};
  for (const auto& [first, second, way, facing] : cases) {
    player().move_to(middle);
    walk({first, second}, 4);
    run(3);
    // Four held frames and the one after make five, and five steps of 2 pixels make 10. The three
    // idle frames before this would reveal a player who kept moving.
    EXPECT_EQ(player().position(), middle + way * 10);
    EXPECT_EQ(player().dir, facing);
    EXPECT_EQ(player().image_scale_x, facing == Facing::left ? -1 : 1);
    EXPECT_EQ(player().image_speed, 0);
  }
}

TEST_F(Overworld, OnlyAnEnabledWallStopsAFigureAndItStopsFlush) {
  // The odd fraction means that whole steps of 2 would miss 220, so the last step has to be
  // shortened to end flush.
  player().y = 200.33;
  walk({Key::down}, 30);
  EXPECT_NEAR(player().y, 220, 0.05);

  for (block& wall : all<block>()) wall.block_enabled = false;
  // Five frames cover the 10 pixels from 220 to 230, past the spot where the wall stopped the
  // player.
  walk({Key::down}, 4);
  EXPECT_NEAR(player().y, 230, 0.05);
}

TEST_F(Overworld, TheCorridorCannotBePassedWithoutMeetingQuib) {
  // Hugging either edge is the likeliest way to slip round the trigger.
  for (const Key edge : {Key::up, Key::down}) {
    visit(room_corridor);
    walk({edge, Key::right}, 360);
    EXPECT_TRUE(the<trigger_corridor>().start);
    EXPECT_LT(player().x, 784);
  }
}

TEST_F(Overworld, ASpokenToFigureTurnsToThePlayerFromEverySideButASignDoesNot) {
  auto& stranger = create<char_base>(160, 180);
  for (const Facing facing : all_facings) {
    // Puts the player 20 pixels away, looking at the figure. Facing right, for instance, means
    // standing at (140, 180), and the stranger must then turn left.
    player().move_to(stranger.position() - unit_vector(facing) * 20);
    player().dir = facing;
    run();
    tap(Key::z);
    EXPECT_EQ(stranger.dir, opposite(facing));
  }

  player().move_to(the<char_sign>().position() + Vec2{20, 0});
  player().dir = Facing::left;
  run();
  // With this off, the same key press in the same place opens no dialog.
  player()._moveable_encounter = false;
  tap(Key::z);
  EXPECT_FALSE(any<ui_dialog>());
  player()._moveable_encounter = true;
  tap(Key::z);
  EXPECT_TRUE(any<ui_dialog>());
  EXPECT_EQ(the<char_sign>().dir, Facing::down);
}

TEST_F(Overworld, MarkupMovesTurnsAndHoldsFigures) {
  const Vec2 before = player().position();
  // Only the first tag shows in the result: neither the heading 45 nor figure 7 adds to the 10
  // pixels.
  TextTyper_Add(0, 0, "{char_move 0 DIR.RIGHT 5}{char_move 0 45 5}{char_move 7 DIR.UP 5}{end}");
  run(10);
  EXPECT_EQ(player().position(), (before + Vec2{10, 0}));

  TextTyper_Add(0, 0, "{char_dir 0 DIR.UP}{char_player_moveable 0}{char_link 0}Hello{end}");
  run(2);
  EXPECT_EQ(player().dir, Facing::up);
  EXPECT_FALSE(player().moveable);
  EXPECT_TRUE(player().talking);
  // The link lasts as long as the text, so talking ends by itself once the typer is done.
  run(10);
  EXPECT_FALSE(player().talking);
}

TEST_F(Overworld, AfterTheShopThePlayerIsFreeAndTheWarpWorksAgain) {
  // The second round fails if the first leaves the warp's flag or the player's lock behind.
  for (int visits = 0; visits < 2; ++visits) {
    walk({Key::up}, 14);
    run_until([] { return scene().room() == room_shop; }, 30);
    visit(room_area_0);
    EXPECT_EQ(player().position(), the<hint_landmark>().position());
    EXPECT_EQ(player().dir, Facing::up);
    EXPECT_TRUE(player().may_act());
    EXPECT_EQ(Flag_Get(TempFlag::warp_landmark), -1);
  }
}

TEST_F(Overworld, APlayerWhoReturnsInTheDoorwayIsNotSentStraightBack) {
  the<trigger_warp>().target_landmark = 9;
  walk({Key::up}, 14);
  run_until([] { return scene().room() == room_shop; }, 30);
  visit(room_area_0);
  // Walking up and changing rooms took at most 14 + 1 + 30 = 45 frames above, so 60 leave time for
  // an unwanted second warp to show.
  run(60);
  EXPECT_EQ(scene().room(), room_area_0);
  EXPECT_TRUE(player().may_act());
}

TEST_F(Overworld, AWarpToNowhereOnlyTriggers) {
  the<trigger_warp>().target_room = {};
  walk({Key::up}, 60);
  EXPECT_TRUE(the<trigger_warp>()._triggered);
  EXPECT_TRUE(player().may_act());
  EXPECT_EQ(scene().room(), room_area_0);
}

TEST_F(Overworld, RoomMusicRunsOnWhenTheNextMarkerNamesTheSameTrack) {
  // Returns the voice in the room's slot, so equal results mean that the track was not restarted.
  const auto mark = [&](Sound track) {
    create<hint_bgm>().bgm = track;
    run(2);
    return BGM_GetID(room_music_slot);
  };
  const Voice playing = mark(mus_shop);
  EXPECT_EQ(mark(mus_shop), playing);
  EXPECT_NE(mark(mus_small_shock), playing);
}

TEST_F(Overworld, EveryPageOfTheMonologueFitsTheDialogBox) {
  const std::string markup = std::string(ui_dialog::style) + corridor_monologue();
  EXPECT_EQ(typed_pages(markup).size(), 17U);
  EXPECT_TRUE(pages_fit(markup, {544, 126}));
}

}  // namespace
