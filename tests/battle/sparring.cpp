/*
 * Lets a mock enemy and its turn log the battle's callbacks as strings, and drives that battle
 * with simulated keys so that a test can compare the order of events. Enemy and turn write to the
 * one Sparring record in the registry, and hear() runs the test's react hook inside the callback,
 * right after the entry is stored. Call begin_battle first, since the other helpers step or read
 * the battle it starts.
 */
#include "sparring.h"

#include <utility>

#include "battle/controller/battle.h"

DEFINE_CLASS(sparring_turn);
DEFINE_CLASS(sparring_partner);

void sparring_turn::on_turn_started() {
  Parent::on_turn_started();
  sparring().hear("turn: started");
}

void sparring_turn::on_turn_ended() {
  sparring().hear("turn: ended");
  Parent::on_turn_ended();
}

void sparring_turn::run_timeline() {
  if (every(5, {.from = 7, .to = 12})) sparring().hear("beat " + std::to_string(time));
  if (at(length)) Battle_EndTurn();
}

void sparring_partner::on_placed() {
  Battle_SetEnemyName(_enemy_slot, "* Straw " + std::to_string(_enemy_slot));
  Battle_SetEnemyDEF(_enemy_slot, 1);
  Battle_SetEnemyActionNumber(_enemy_slot, 5);
  for (int option = 0; option < max_enemy_actions; ++option) {
    Battle_SetEnemyActionName(_enemy_slot, option, "* Act " + std::to_string(option));
  }
  sparring().hear("placed " + std::to_string(_enemy_slot));
}

void sparring_partner::on_menu_changed() {
  sparring().hear("menu " + std::to_string(static_cast<int>(Battle_GetMenu())));
}

void sparring_partner::on_preparation() {
  // A turn that a test has already created is kept, and with attacks off none is made. Creation
  // comes before the entry below, so react can already reach the turn.
  if (sparring().attacks && !any<sparring_turn>()) create<sparring_turn>();
  sparring().hear("preparation");
}

void sparring_partner::on_turn_ended() {
  sparring().hear("ended, next is " + std::to_string(Battle_GetTurnNumber()));
}

void SparringTest::begin_battle(Encounter record) {
  enter_empty_room();
  Encounter_Set(encounter, std::move(record));
  Encounter_Start(encounter);
  run_until([] { return any<battle>(); }, 2);
  run();
}

void SparringTest::taps(std::initializer_list<Key> keys) {
  for (const Key key : keys) tap(key);
}

int SparringTest::run_to(BattleState state, int limit) {
  return run_until([state] { return Battle_GetState() == state; }, limit);
}

int SparringTest::run_to(BattleMenu menu, int limit) {
  return run_until([menu] { return Battle_GetMenu() == menu; }, limit);
}

void SparringTest::confirm_until(const std::function<bool()>& done) {
  for (int frame = 0; frame < 2000 && !done(); ++frame) {
    // Down on even frames and up on odd ones, so each pair is a fresh press; 2000 frames allow
    // 1000 presses.
    input().report_key(Key::z, frame % 2 == 0);
    run();
  }
  // The loop can stop right after an even frame, with the key still down.
  release(Key::z);
  EXPECT_TRUE(done());
}

std::vector<std::string> SparringTest::heard() { return std::exchange(sparring().heard, {}); }

std::string SparringTest::box_letters(BoxColumn column) {
  std::string letters;
  for (const auto& glyph : the<battle>().box_typer(column)->_list_inst) letters += glyph->text;
  return letters;
}
