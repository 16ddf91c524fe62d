/*
 * Sets an aiming panel on the board and draws it inside the arena; subclasses supply the aiming.
 */
#include "battle/fight/battle_menu_fight.h"

#include "battle/arena/battle_board.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_menu_fight);

void battle_menu_fight::on_create() {
  depth = -300;
  move_to(the<battle_board>().position());
}

void battle_menu_fight::on_draw() { draw_in_arena(*this); }
