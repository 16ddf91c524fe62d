/*
 * Keeps the player's four temporary bonuses in fields of the battle instance, so they last no
 * longer than it does. The getters read that instance directly; the setters go through
 * store_in_battle and pass on its answer. A setter takes the whole new amount, not a change to the
 * old one.
 */
#include "battle/controller/player_bonuses.h"

#include "battle/controller/battle.h"

double Battle_GetPlayerTempAtk() { return the<battle>()._player_temp_atk; }
bool Battle_SetPlayerTempAtk(double amount) {
  return store_in_battle(&battle::_player_temp_atk, amount);
}

double Battle_GetPlayerTempDef() { return the<battle>()._player_temp_def; }
bool Battle_SetPlayerTempDef(double amount) {
  return store_in_battle(&battle::_player_temp_def, amount);
}

double Battle_GetPlayerTempSpd() { return the<battle>()._player_temp_spd; }
bool Battle_SetPlayerTempSpd(double amount) {
  return store_in_battle(&battle::_player_temp_spd, amount);
}

double Battle_GetPlayerTempInv() { return the<battle>()._player_temp_inv; }
bool Battle_SetPlayerTempInv(double frames) {
  return store_in_battle(&battle::_player_temp_inv, frames);
}
