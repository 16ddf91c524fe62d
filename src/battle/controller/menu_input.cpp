#include "battle/controller/menu_input.h"

#include "assets/sounds.h"
#include "battle/controller/battle.h"
#include "battle/controller/fight_sequence.h"
#include "battle/controller/item_list.h"
#include "battle/controller/menu_cursor.h"
#include "battle/controller/menu_pages.h"
#include "battle/widgets/battle_button.h"
#include "core/input/actions.h"
#include "core/inventory/inventory.h"
#include "platform/audio/audio.h"

namespace {

using enum InputAction;

/// -1, 1, or 0 when neither was pressed. `back` wins.
int pressed_step(InputAction back, InputAction forth) {
  if (Input_IsPressed(back)) return -1;
  return Input_IsPressed(forth) ? 1 : 0;
}

/// Moves a choice by `step`, unless that would leave the list.
void move_choice(bool (*set)(int, Notify), int choice, int step, int count) {
  if (step == 0 || !is_index(choice + step, count)) return;
  audio().play(snd_menu_switch);
  set(choice + step, Notify::enemies);
}

void back_to_buttons() {
  Battle_SetMenu(BattleMenu::buttons);
  right_cursor();
}

void confirm_menu(BattleMenu next) {
  audio().play(snd_menu_confirm);
  Battle_SetMenu(next);
}

void confirm_command() {
  audio().play(snd_menu_confirm);
  right_cursor();
  Battle_EndMenu();
}

void cancel_or_confirm_command() {
  if (Input_IsPressed(cancel)) {
    back_to_buttons();
  } else if (Input_IsPressed(confirm)) {
    confirm_command();
  }
}

void open_chosen_command() {
  if (the<battle_button_fight>().is_chosen()) {
    confirm_menu(BattleMenu::fight_target);
  } else if (the<battle_button_act>().is_chosen()) {
    confirm_menu(BattleMenu::act_target);
  } else if (the<battle_button_item>().is_chosen() && Item_GetNumber() > 0) {
    confirm_menu(BattleMenu::item);
  } else {
    // There is no mercy to be had here: only a script opens that menu.
    audio().stop(snd_menu_confirm);
  }
}

void run_buttons() {
  if (const int step = pressed_step(left, right)) {
    audio().play(snd_menu_switch);
    Battle_SetMenuChoiceButton((Battle_GetMenuChoiceButton() + step + button_slot_count) %
                               button_slot_count);
  }
  if (Input_IsPressed(confirm)) open_chosen_command();
}

void run_targets(BattleMenu next) {
  move_choice(Battle_SetMenuChoiceEnemy, Battle_GetMenuChoiceEnemy(), pressed_step(up, down),
              Battle_GetEnemyNumber());
  point_cursor_at_row(Battle_GetMenuChoiceEnemy());

  if (Input_IsPressed(cancel)) back_to_buttons();
  if (Input_IsPressed(confirm)) {
    confirm_menu(next);
    if (next == BattleMenu::fight_aim) right_cursor();
  }
}

void run_actions(const battle& controller) {
  const int& option = controller._menu_choice_action;
  const int count = Battle_GetEnemyActionNumber(chosen_enemy_slot());
  move_choice(Battle_SetMenuChoiceAction, option, box_column_count * pressed_step(up, down), count);
  const int sideways = pressed_step(left, right);
  if (is_index(option % box_column_count + sideways, box_column_count)) {
    move_choice(Battle_SetMenuChoiceAction, option, sideways, count);
  }
  point_cursor_at_cell(option / box_column_count, BoxColumn{option % box_column_count});

  if (Input_IsPressed(cancel)) {
    Battle_SetMenu(BattleMenu::act_target);
  } else if (Input_IsPressed(confirm)) {
    confirm_command();
  }
}

void run_items(battle& controller) {
  const int step = pressed_step(up, down);
  const int slot = controller._menu_choice_item + step;
  if (step != 0 && is_index(slot, Item_GetNumber())) {
    audio().play(snd_menu_switch);
    point_at_item(controller, slot);
  }
  scroll_item_list(controller);
  point_cursor_at_row(controller._menu_choice_item - controller._menu_choice_item_first);
  if (step == 0) cancel_or_confirm_command();
}

void run_mercy() {
  move_choice(Battle_SetMenuChoiceMercy, Battle_GetMenuChoiceMercy(), pressed_step(up, down),
              mercy_line_count());
  point_cursor_at_row(Battle_GetMenuChoiceMercy());
  cancel_or_confirm_command();
}

/// Answers whether the time is up. An endless one never is.
bool count_down(int& frames) {
  if (frames > 0) --frames;
  return frames == 0;
}

}  // namespace

void run_menu(battle& controller) {
  switch (controller._menu) {
    case BattleMenu::buttons: run_buttons(); break;
    case BattleMenu::fight_target: run_targets(BattleMenu::fight_aim); break;
    case BattleMenu::fight_anim:
      if (count_down(controller._menu_fight_anim_time)) Battle_EndMenuFightAnim();
      break;
    case BattleMenu::fight_damage:
      if (count_down(controller._menu_fight_damage_time)) Battle_EndMenuFightDamage();
      break;
    case BattleMenu::act_target: run_targets(BattleMenu::act_options); break;
    case BattleMenu::act_options: run_actions(controller); break;
    case BattleMenu::item: run_items(controller); break;
    case BattleMenu::mercy: run_mercy(); break;
    case BattleMenu::closed:
    case BattleMenu::fight_aim: break;
  }
}
