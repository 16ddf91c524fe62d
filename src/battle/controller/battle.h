// The controller. It holds the battle's data; everyone else goes through battle_script.h.
#pragma once

#include <array>
#include <map>
#include <string>

#include "battle/controller/enemy_slots.h"
#include "battle/controller/menus.h"
#include "battle/controller/states.h"
#include "battle/controller/turn_info.h"
#include "battle/overlays/battle_box.h"
#include "core/player/battle_link.h"
#include "platform/scene/instances.h"
#include "text/text_typer.h"

struct EnemySlot {
  Ref<battle_enemy> enemy;
  std::string name;
  bool spareable = false;
  int action_number = 0;
  std::array<std::string, max_enemy_actions> action_names;
  Vec2 center;
  double def = 0;
};

/// The one thing that stands in `room_battle`: it builds the rest of the scene and runs the states.
class battle : public battle_link {
  INSTANCE_CLASS(battle, battle_link);

  std::array<EnemySlot, enemy_slot_count> _enemy;
  int _reward_exp = 0;
  int _reward_gold = 0;

  BattleState _state = BattleState::not_started;
  BattleState _state_next = BattleState::not_started;
  bool _dialog_auto_end = true;
  bool _dialog_enemy_auto_end = true;
  int _turn_number = 0;
  int _turn_time = 0;
  std::map<TurnInfo, double> _turn_info;

  BattleMenu _menu = BattleMenu::closed;
  std::string _menu_dialog;
  int _menu_choice_button = 0;
  int _menu_choice_enemy = 0;
  int _menu_choice_action = 0;

  int _menu_choice_item = 0;
  int _menu_choice_item_first = 0;  ///< On the first of the lines in view.
  int _menu_item_listed_first = 0;  ///< On the first line of the list's typer.
  ClassRef _menu_item_used_last = nullptr;

  int _menu_choice_mercy = 0;
  bool _menu_choice_mercy_override = false;
  int _menu_choice_mercy_override_number = 1;
  std::array<std::string, max_mercy_lines> _menu_choice_mercy_override_name;
  bool _menu_mercy_flee_enabled = true;
  bool _menu_fleeable = false;

  int _menu_fight_damage = 0;
  int _menu_fight_anim_time = 0;
  int _menu_fight_damage_time = 0;

  std::array<Ref<text_typer>, box_column_count> _dialog;

  Ref<text_typer>& box_typer(BoxColumn column = BoxColumn::left) {
    return _dialog[static_cast<int>(column)];
  }

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_alarm(int alarm) override;
  Vec2 soul_position() const override;

 private:
  enum Alarm { drain_kr };

  void mirror_heal() const;
  void run_states();
  void pump_dialog();
  bool is_prepared() const;
  void count_turn_time();
};

/// Writes a field of the running battle. False when there is none.
template <class Field, class Class>
bool store_in_battle(Field Class::*field, std::type_identity_t<Field> value) {
  battle* const controller = first<battle>();
  if (controller) controller->*field = std::move(value);
  return controller != nullptr;
}

constexpr bool is_index(int value, int count) { return value >= 0 && value < count; }
