/*
 * Runs battle functions from script tags inside typed text and checks what they changed in the
 * battle. The fixture starts a battle, and its type() adds a typer and runs one frame, in which
 * the tags take effect. Calls with unfit arguments, or made with no battle going on, must leave
 * things as they were.
 */
#include "battle/arena/battle_board.h"
#include "core/player/player.h"
#include "sparring.h"
#include "text/text_typer.h"

using testing::IsEmpty;

namespace {

class BattleScripts : public SparringTest {
 protected:
  BattleScripts() {
    begin_battle();
    // Discards what was heard while the battle began, so that later checks see just the script's
    // doing.
    heard();
  }

  void type(const std::string& markup) {
    TextTyper_Add(0, 0, markup);
    run();
  }
};

TEST_F(BattleScripts, MarkupReachesTheBattle) {
  const double attack = Player_GetAtkTotal();
  // The false after the menu number keeps the change from being announced, and text in place of a
  // number leaves that side of the board at 65.
  type(
      "{script `Battle_SetTurnNumber` 3}{script `Battle_SetPlayerTempAtk` 5}"
      "{script `Battle_SetMenu` 8 false}{script `Battle_SetEnemyName` 1 `Dummy`}"
      "{script `Battle_SetBoardSize` 40 `as it is` 100 100 0}");
  EXPECT_EQ(Battle_GetTurnNumber(), 3);
  EXPECT_EQ(Player_GetAtkTotal(), attack + 5);
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::mercy);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(Battle_GetEnemyName(1), "Dummy");
  const battle_board& board = the<battle_board>();
  EXPECT_EQ(board.up, 40);
  EXPECT_EQ(board.down, 65);
  EXPECT_EQ(board.left, 100);

  // Four unfit calls: a menu number out of range, a word for a number, and two with arguments
  // missing.
  type(
      "{script `Battle_SetMenu` 9}{script `Battle_SetTurnNumber` `four`}"
      "{script `Battle_SetEnemyName` 1}{script `Battle_SetBoardSize` 50 50 50}");
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::mercy);
  EXPECT_EQ(Battle_GetTurnNumber(), 3);
  EXPECT_EQ(Battle_GetEnemyName(1), "Dummy");
  EXPECT_EQ(board.up, 40);
}

TEST_F(BattleScripts, WithoutABattleTheyChangeNothing) {
  enter_empty_room();
  type(
      "{script `Battle_SetState` 3}{script `Battle_EndTurn`}{script `Battle_SetMenu` 7}"
      "{script `Battle_SetDialog` `* Hello.`}{script `Battle_SetBoardSize` 1 1 1 1 0}");
  run();
  EXPECT_EQ(Battle_GetState(), BattleState::not_started);
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::closed);
}

}  // namespace
