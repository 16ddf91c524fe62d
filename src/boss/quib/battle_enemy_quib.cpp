/*
 * Runs the enemy Quib: his drawn figure, his reactions to being attacked and the choice of his
 * turns. Each step sways the figure, advances the current action and can then set him back on the
 * arena's edge; drawing stacks legs, body and head from the resulting offsets. The battle's
 * callbacks follow the turn number, which starts at 0 when the battle begins and decides the
 * reaction, the turn to create and whether the next menu is disturbed.
 */
#include "boss/quib/battle_enemy_quib.h"

#include <cmath>
#include <string>

#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/controller/battle_script.h"
#include "battle/fight/battle_menu_fight_knife.h"
#include "battle/soul/battle_thrower.h"
#include "battle/widgets/battle_button.h"
#include "boss/lines/menu_lines.h"
#include "boss/menu/battle_turn_menu.h"
#include "boss/quib/quib_actions.h"
#include "core/inventory/inventory.h"
#include "core/player/player.h"
#include "items/food.h"
#include "text/dialog_queue.h"

DEFINE_CLASS(battle_enemy_quib, alpha, _leg_image, _body_image, _body_init_x, _body_init_y, _body_x,
             _body_y, _head_image, _head_init_x, _head_init_y, _head_x, _head_y, _action,
             _action_step, _action_speed, _wiggle, _wiggle_sin, _auto_wiggle, _follow_board);

namespace {

constexpr int opening_turn = 0;
constexpr int final_turn = 10;
constexpr int phase_two_turn = 11;
constexpr int check_option = 0;

/// From the arena's top edge up to his hips.
constexpr double standing_height = 68;
constexpr int eye_flash_frame_time = 6;

// How far from the centre the aim may stop for each reaction.
constexpr double blocked_aim = 10;
constexpr double dodged_aim = 215;

/// Whatever is left from an earlier attempt stays, and the rest of the bag is filled up.
void equip_player() {
  Player_SetKR(0);
  Player_SetHp(92);
  Player_SetHpMax(92);
  Player_SetLv(19);
  // Order matters when the bag has few free places, as the foods at the front are offered first.
  for (const ClassRef food : {class_of<item_pie>, class_of<item_beef>, class_of<item_LH>,
                              class_of<item_LH>, class_of<item_burger>, class_of<item_burger>,
                              class_of<item_burger>, class_of<item_burger>}) {
    Item_Add(food);
  }
}

quib_action gesture_towards(Gravity side) {
  switch (side) {
    case Gravity::left: return quib_action::slam_left;
    case Gravity::right: return quib_action::slam_right;
    case Gravity::up: return quib_action::slam_up;
    case Gravity::down: break;
  }
  return quib_action::slam_down;
}

// Both limits are inclusive: 10 is blocked, 11 and 215 are dodged, and 216 makes him step aside.
quib_action reaction_to_aim(double distance) {
  if (distance <= blocked_aim) return quib_action::block;
  return distance <= dodged_aim ? quib_action::dodge : quib_action::step_aside;
}

/// Null for a number that has no turn.
ClassRef turn_class(int number) {
  // The two special numbers must be tested before the general rule, which would turn 10 into
  // "battle_turn_quib_1_10". An ordinary 3 becomes "battle_turn_quib_1_3", so renaming a turn's
  // class breaks this lookup without a compile error.
  if (number == phase_two_turn) return find_class("battle_turn_quib_2_survive");
  if (number == final_turn) return find_class("battle_turn_quib_1_final");
  return find_class("battle_turn_quib_1_" + std::to_string(number));
}

// Any head outside the flashing range, as well as the last one in it, leads to the first frame, so
// the flash can start from whatever face he has.
QuibHead next_flash_frame(QuibHead head) {
  const bool advances = head >= QuibHead::flash_first && head < QuibHead::flash_last;
  return advances ? QuibHead{static_cast<int>(head) + 1} : QuibHead::flash_first;
}

}  // namespace

void battle_enemy_quib::on_create() {
  Parent::on_create();
  x = home_x;
  stand_on_arena();
  set_image_scale(normal_scale);
  image_speed = 0;
  _legs_sprite = spr_quib_leg;
  _body_sprite = spr_quib_body;
  _head_sprite = spr_quib_head;

  // The gesture follows the side the soul is thrown to, so the two can't disagree.
  create<battle_thrower>().on_throw = [](Gravity side) { quib().perform(gesture_towards(side)); };
  equip_player();
}

void battle_enemy_quib::on_alarm(int /*alarm*/) {
  _head_image = next_flash_frame(_head_image);
  // Setting the alarm again keeps the flash looping until something else stops it.
  set_alarm(eye_flash, eye_flash_frame_time);
}

// The action comes after the sway, so offsets it writes replace the sway's in the same step.
// Standing on the arena comes last and overrides any change to y while _follow_board is set.
void battle_enemy_quib::on_step() {
  sway();
  advance_action(*this);
  if (_follow_board) stand_on_arena();
}

// In the idle sway the vertical part runs at twice the rate of the horizontal one, about 31 frames
// against 63, so body and head trace small figures of eight. The slow bob takes about 209 frames
// and leaves the x offsets as they were.
void battle_enemy_quib::sway() {
  if (_wiggle == QuibSway::idle) {
    const double t = ++_wiggle_sin;
    _body_x = std::sin(0.1 * t);
    _body_y = 0.7 * std::sin(0.2 * t);
    _head_x = 0.3 * std::sin(0.1 * t);
    _head_y = 0.2 * std::sin(0.2 * t);
  } else if (_wiggle == QuibSway::slow_bob) {
    const double t = ++_wiggle_sin;
    _body_y = 1.1 * std::sin(0.03 * t);
    _head_y = 0.5 * std::sin(0.03 * t);
  } else {
    // The offsets stay as they are for an action to use; resetting the count makes the next sway
    // begin at sin 0.
    _wiggle_sin = 0;
  }
}

void battle_enemy_quib::stand_on_arena() {
  y = the<battle_board>().inner_area().top - standing_height;
}

// The pose accumulates, so a part carries those drawn after it: raising _body_y by 1 moves body
// and head by 2, while raising _head_y by 1 moves the head alone. The resting offsets grow with
// the image scale, but the sway does not.
void battle_enemy_quib::on_draw() {
  Pose part{x, y, image_scale_x, image_scale_y, 0, Color::white, alpha};
  draw::sprite(_legs_sprite, static_cast<int>(_leg_image), part);

  part.x += 2 * (_body_init_x * image_scale_x + _body_x);
  part.y += 2 * (_body_init_y * image_scale_y + _body_y);
  draw::sprite(_body_sprite, static_cast<int>(_body_image), part);

  part.x += 2 * (_head_init_x * image_scale_x + _head_x) + 2;
  part.y += 2 * (_head_init_y * image_scale_y + _head_y);
  draw::sprite(_head_sprite, static_cast<int>(_head_image), part);
}

void battle_enemy_quib::on_placed() {
  Battle_SetEnemyName(_enemy_slot, "* Quib");
  Battle_SetEnemyDEF(_enemy_slot, 1);
  Battle_SetEnemyActionNumber(_enemy_slot, 1);
  // The index is the one that on_choice_confirmed compares with, so the two must change together.
  Battle_SetEnemyActionName(_enemy_slot, check_option, "* 查看");
  Battle_SetMenuMercyFleeEnabled(false);
}

void battle_enemy_quib::on_battle_began() { Battle_SetTurnNumber(opening_turn); }

void battle_enemy_quib::on_menu_entered() {
  // He strikes first.
  if (Battle_GetTurnNumber() == opening_turn) Battle_EndMenu();
}

void battle_enemy_quib::on_menu_changed() {
  const BattleMenu menu = Battle_GetMenu();
  // A negative damage gets no reaction.
  if (menu == BattleMenu::fight_anim && Battle_GetMenuFightDamage() >= 0) {
    if (Battle_GetTurnNumber() <= final_turn) {
      perform(reaction_to_aim(the<battle_menu_fight_knife>().aim_distance()));
    } else if (Battle_GetTurnNumber() == phase_two_turn) {
      perform(quib_action::final_block);
    }
  }
  // Relies on the dodge begun during fight_anim still being his current action. Stepping aside
  // shows no miss here.
  if (menu == BattleMenu::fight_damage && _action == quib_action::dodge) show_miss({x, y - 150});
}

void battle_enemy_quib::on_choice_confirmed() {
  if (the<battle_button_act>().is_chosen() && Battle_GetMenuChoiceAction() == check_option) {
    Dialog_Add(std::string(text_check1));
    Dialog_Add(std::string(text_check2));
  }
  // Runs whatever was chosen, so the bones of the menu don't go on being made into the turn.
  for (auto& disturbance : all<battle_turn_menu>()) disturbance.withdraw();
}

// A number without a turn class creates nothing and leaves the next state alone.
void battle_enemy_quib::on_preparation() {
  const int number = Battle_GetTurnNumber();
  if (number == phase_two_turn && !the<battle_button_fight>().is_chosen()) {
    // Worn out, he attacks no more unless he is attacked.
    Battle_SetNextState(BattleState::menu);
  } else if (const ClassRef turn = turn_class(number)) {
    create(*turn);
  }
}

void battle_enemy_quib::on_turn_ended() {
  // Checking for one already there keeps two sets of bones from sweeping the same menu.
  if (!any<battle_turn_menu>() && battle_turn_menu::is_due()) create<battle_turn_menu>();
}
