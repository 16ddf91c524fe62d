/*
 * Fills the box for the current menu, after removing the texts of the last one. The target, action
 * and MERCY pages first set a choice that lies past the end of the list back to 0, writing the
 * field directly so that no enemy event is raised. The order of the lines has to match how the
 * choices are read elsewhere, such as rows counted among living enemies.
 */
#include "battle/controller/menu_pages.h"

#include "battle/controller/battle.h"
#include "battle/controller/fight_sequence.h"
#include "battle/controller/item_list.h"
#include "battle/fight/battle_menu_fight.h"
#include "core/family.h"

namespace {

constexpr const char* spareable_color = "{color `yellow`}";

void show_targets(battle& controller) {
  if (controller._menu_choice_enemy >= Battle_GetEnemyNumber()) controller._menu_choice_enemy = 0;
  std::string list;
  for (const EnemySlot& place : controller._enemy) {
    if (!place.enemy) continue;
    if (place.spareable) list += spareable_color;
    // White ends the yellow of a spareable enemy, which would otherwise run on into the next row.
    list += place.name + "{color `white`}&";
  }
  Battle_SetDialog(list, {.list = true});
}

void open_fight_panel(battle& controller) {
  // Cleared before the panel is created, so that it can set its own times from the start. A time
  // left at 0 ends its stage the first time run_menu counts it down.
  controller._menu_fight_anim_time = 0;
  controller._menu_fight_damage_time = 0;
  const ClassRef panel = Battle_GetMenuFightPanel();
  if (is_in_family<battle_menu_fight>(panel)) create(*panel);
}

void show_actions(battle& controller) {
  const int slot = chosen_enemy_slot();
  const int count = Battle_GetEnemyActionNumber(slot);
  if (controller._menu_choice_action >= count) controller._menu_choice_action = 0;
  for (const BoxColumn column : {BoxColumn::left, BoxColumn::right}) {
    std::string list;
    // With two columns, the left one takes options 0, 2 and 4 and the right one 1, 3 and 5, as
    // run_actions expects. With no enemy chosen the count is 0 and both stay empty.
    for (int option = static_cast<int>(column); option < count; option += box_column_count) {
      list += Battle_GetEnemyActionName(slot, option) + "&";
    }
    Battle_SetDialog(list, {.list = true, .column = column});
  }
}

std::string spare_and_flee() {
  bool can_spare = false;
  for (int slot = 0; slot < enemy_slot_count; ++slot) can_spare |= Battle_IsEnemySpareable(slot);
  std::string list = can_spare ? spareable_color : "";
  list += "* Spare";
  if (Battle_IsMenuMercyFleeEnabled()) list += "&{color `white`}* Flee";
  return list;
}

std::string mercy_override_lines() {
  std::string list;
  for (int line = 0; line < mercy_line_count(); ++line) {
    list += Battle_GetMenuChoiceMercyOverrideName(line) + "&";
  }
  return list;
}

void show_mercy(battle& controller) {
  if (controller._menu_choice_mercy >= mercy_line_count()) controller._menu_choice_mercy = 0;
  const bool overridden = controller._menu_choice_mercy_override;
  Battle_SetDialog(overridden ? mercy_override_lines() : spare_and_flee(), {.list = true});
}

}  // namespace

void show_menu_page(battle& controller) {
  for (const auto& typer : controller._dialog) typer.destroy();
  switch (controller._menu) {
    case BattleMenu::buttons: Battle_SetDialog(controller._menu_dialog); break;
    case BattleMenu::fight_target:
    case BattleMenu::act_target: show_targets(controller); break;
    case BattleMenu::fight_aim: open_fight_panel(controller); break;
    case BattleMenu::act_options: show_actions(controller); break;
    case BattleMenu::item: open_item_list(controller); break;
    case BattleMenu::mercy: show_mercy(controller); break;
    case BattleMenu::closed:
    case BattleMenu::fight_anim:
    case BattleMenu::fight_damage: break;
  }
}

// Must agree with the lines that show_mercy puts in the box, since the choice is held within this
// count.
int mercy_line_count() {
  if (Battle_IsMenuChoiceMercyOverride()) return Battle_GetMenuChoiceMercyOverrideNumber();
  return Battle_IsMenuMercyFleeEnabled() ? 2 : 1;
}
