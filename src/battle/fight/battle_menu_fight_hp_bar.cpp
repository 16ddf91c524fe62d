/*
 * Draws an enemy's HP bar to the right of the names in the target list, and destroys itself as
 * soon as another menu is open.
 */
#include "battle/fight/battle_menu_fight_hp_bar.h"

#include "battle/arena/battle_board.h"
#include "battle/controller/battle.h"
#include "battle/widgets/hp_bar.h"

DEFINE_CLASS(battle_menu_fight_hp_bar, enemy_slot, width, hp_max, hp);

void battle_menu_fight_hp_bar::on_create() { depth = -700; }

void battle_menu_fight_hp_bar::on_step() {
  if (Battle_GetMenu() != BattleMenu::fight_target) destroy();
}

void battle_menu_fight_hp_bar::on_draw() {
  const Ref<text_typer>& names = the<battle>().box_typer();
  const int row = Battle_ConvertEnemySlotToMenuChoiceEnemy(enemy_slot);
  // Without a typer there is no text to stand beside, and a negative row means that the slot is
  // not listed.
  if (!names || row < 0) return;
  const battle_board& board = the<battle_board>();
  const double top = board.y - board.up + 25 + box_line_height * row;
  HpBar{Rect::sized(names->x + names->width + 32, top, width, 17), hp, hp_max}.draw();
}
