/*
 * Runs an attack's clock: it stands still until on_turn_started sets start, then counts each step
 * before the timeline sees it.
 */
#include "battle/controller/battle_turn.h"

#include "battle/controller/states.h"
#include "battle/soul/battle_soul_red.h"
#include "core/family.h"

DEFINE_CLASS(battle_turn, start, time);

void battle_turn::on_step() {
  if (!start) return;
  ++time;
  run_timeline();
}

void battle_turn::on_turn_started() {
  start = true;
  // Keeps the controller's own countdown from ending the turn first.
  Battle_SetTurnTime(endless_time);
}

void battle_turn::on_turn_ended() {
  destroy();
  Battle_SetSoul(class_of<battle_soul_red>);
}

bool Battle_IsTurnValid(ClassRef type) { return is_in_family<battle_turn>(type); }

bool Battle_IsTurnValid(const Instance& instance) {
  return instance.exists() && instance.is<battle_turn>();
}
