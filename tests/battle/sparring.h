// A small enemy with one short turn, and a fixture that fights it by key presses.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/controller/battle_script.h"
#include "battle/encounter/encounter.h"
#include "support/game_test.h"

/// What the sparring partner and its turn have heard, and how a test wants them to behave.
struct Sparring {
  std::vector<std::string> heard;
  /// Runs after each entry is added.
  std::function<void(const std::string& event)> react = [](const std::string&) {};
  bool attacks = true;

  void hear(const std::string& event) {
    heard.push_back(event);
    react(event);
  }
};

inline Sparring& sparring() { return registry<Sparring>(); }

class sparring_turn : public battle_turn {
  INSTANCE_CLASS(sparring_turn, battle_turn);

  static constexpr int length = 20;

  void on_preparation() override { sparring().hear("turn: preparation"); }
  void on_preparation_ended() override { sparring().hear("turn: preparation ended"); }
  void on_turn_started() override;
  void on_turn_ended() override;
  void run_timeline() override;
};

class sparring_partner : public battle_enemy {
  INSTANCE_CLASS(sparring_partner, battle_enemy);

  void on_placed() override;
  void on_battle_began() override { sparring().hear("began"); }
  void on_menu_entered() override { sparring().hear("menu"); }
  void on_menu_changed() override;
  void on_choice_changed() override { sparring().hear("choice"); }
  void on_choice_confirmed() override { sparring().hear("confirmed"); }
  void on_dialog_entered() override { sparring().hear("dialog"); }
  void on_dialog_ended() override { sparring().hear("dialog ended"); }
  void on_preparation() override;
  void on_preparation_ended() override { sparring().hear("preparation ended"); }
  void on_turn_started() override { sparring().hear("started"); }
  void on_turn_ended() override;
  void on_arena_returning() override { sparring().hear("returning"); }
  void on_back_to_menu() override { sparring().hear("back"); }
};

class SparringTest : public GameTest {
 protected:
  static constexpr int encounter = 90;

  /// Meets those enemies in the empty room, and runs the battle's first frame.
  void begin_battle(Encounter record = {.enemies = {nullptr, class_of<sparring_partner>},
                                        .menu_dialog = "* Dust settles."});
  void taps(std::initializer_list<Key> keys);
  /// Both answer the frames that it took.
  int run_to(BattleState state, int limit = 1000);
  int run_to(BattleMenu menu, int limit = 1000);
  /// Pages through texts until the condition holds.
  void confirm_until(const std::function<bool()>& done);

  /// Since the last call.
  static std::vector<std::string> heard();
  /// The glyphs of a column of the box, so without blanks.
  static std::string box_letters(BoxColumn column = BoxColumn::left);
};
