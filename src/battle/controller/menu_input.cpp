#include "battle/controller/menu_input.h"

#include <cstdlib>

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

/// An arrow and the step by which it moves a choice.
struct Move {
  InputAction key;
  int step;
};

constexpr Move up_and_down[] = {{up, -1}, {down, 1}};
constexpr Move left_and_right[] = {{left, -1}, {right, 1}};

/// -1, 1, or 0 when neither was pressed. `back` wins, for a list that moves once a frame at most.
int pressed_step(InputAction back, InputAction forth) {
  if (Input_IsPressed(back)) return -1;
  return Input_IsPressed(forth) ? 1 : 0;
}

/// Moves a choice by `step`, unless that would leave the list.
void move_choice(bool (*set)(int, Notify), int choice, int step, int count) {
  if (!is_index(choice + step, count)) return;
  audio().play(snd_menu_switch);
  set(choice + step, Notify::enemies);
}

/// Every arrow pressed in this frame moves the choice in its turn, so two opposite ones may take
/// it there and back, each with its sound.
void move_list_choice(bool (*set)(int, Notify), int (*get)(), int count) {
  for (const auto [key, step] : up_and_down) {
    if (Input_IsPressed(key)) move_choice(set, get(), step, count);
  }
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
  for (const auto [key, step] : left_and_right) {
    if (!Input_IsPressed(key)) continue;
    audio().play(snd_menu_switch);
    Battle_SetMenuChoiceButton((Battle_GetMenuChoiceButton() + step + button_slot_count) %
                               button_slot_count);
  }
  if (Input_IsPressed(confirm)) open_chosen_command();
}

void run_targets(BattleMenu next) {
  move_list_choice(Battle_SetMenuChoiceEnemy, Battle_GetMenuChoiceEnemy, Battle_GetEnemyNumber());
  point_cursor_at_row(Battle_GetMenuChoiceEnemy());

  if (Input_IsPressed(cancel)) back_to_buttons();
  if (Input_IsPressed(confirm)) {
    confirm_menu(next);
    if (next == BattleMenu::fight_aim) right_cursor();
  }
}

/// Up and down go from row to row; left and right stay within the row.
bool keeps_to_grid(int option, int step) {
  return std::abs(step) == box_column_count ||
         is_index(option % box_column_count + step, box_column_count);
}

void run_actions(const battle& controller) {
  const int& option = controller._menu_choice_action;
  const int count = Battle_GetEnemyActionNumber(chosen_enemy_slot());
  constexpr Move moves[] = {
      {up, -box_column_count}, {down, box_column_count}, {left, -1}, {right, 1}};
  for (const auto [key, step] : moves) {
    if (Input_IsPressed(key) && keeps_to_grid(option, step)) {
      move_choice(Battle_SetMenuChoiceAction, option, step, count);
    }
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
  move_list_choice(Battle_SetMenuChoiceMercy, Battle_GetMenuChoiceMercy, mercy_line_count());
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
