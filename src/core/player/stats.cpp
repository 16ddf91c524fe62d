/*
 * Reads and writes the player record straight through the flag store, so nothing is cached here
 * and a loaded record shows at once. The setters store what they are given and leave limits to the
 * callers. Each total is summed anew on request from the player's own value, the equipment's and a
 * bonus looked up in the running battle. That bonus therefore ends with the battle, with nothing
 * to undo.
 */
#include "core/flags/flags.h"
#include "core/player/battle_link.h"
#include "core/player/player.h"
#include "platform/scene/instances.h"

namespace {

// The member pointer picks the field, so one lookup serves all four totals. Outside battle it
// answers 0.
double battle_bonus(double battle_link::*bonus) {
  const battle_link* battle = first<battle_link>();
  return battle ? battle->*bonus : 0;
}

}  // namespace

std::string Player_GetName() { return Flag_GetText(StaticFlag::name); }
void Player_SetName(std::string_view name) { Flag_SetText(StaticFlag::name, name); }

int Player_GetLv() { return Flag_GetInt(StaticFlag::lv); }
// Changes the number alone; Player_LvUp also brings the maximum HP, ATK and DEF into line.
void Player_SetLv(int lv) { Flag_Set(StaticFlag::lv, lv); }
int Player_GetExp() { return Flag_GetInt(StaticFlag::exp); }
void Player_SetExp(int exp) { Flag_Set(StaticFlag::exp, exp); }
int Player_GetGold() { return Flag_GetInt(StaticFlag::gold); }
void Player_SetGold(int gold) { Flag_Set(StaticFlag::gold, gold); }
int Player_GetPlot() { return Flag_GetInt(StaticFlag::plot); }
void Player_SetPlot(int plot) { Flag_Set(StaticFlag::plot, plot); }
int Player_GetKills() { return Flag_GetInt(StaticFlag::kills); }
void Player_SetKills(int kills) { Flag_Set(StaticFlag::kills, kills); }

double Player_GetHp() { return Flag_Get(StaticFlag::hp); }
// Takes any value: Player_Heal caps at the maximum and Player_Hurt at 0 before they call this.
void Player_SetHp(double hp) { Flag_Set(StaticFlag::hp, hp); }
double Player_GetHpMax() { return Flag_Get(StaticFlag::hp_max); }
// Does not touch the current HP, which may then lie above a lowered maximum until something sets
// it.
void Player_SetHpMax(double hp_max) { Flag_Set(StaticFlag::hp_max, hp_max); }
double Player_GetKR() { return Flag_Get(StaticFlag::kr); }
// May go below 0, since Player_HurtKR subtracts without a floor and then tests for 0 or less.
void Player_SetKR(double kr) { Flag_Set(StaticFlag::kr, kr); }

double Player_GetAtk() { return Flag_Get(StaticFlag::atk); }
void Player_SetAtk(double atk) { Flag_Set(StaticFlag::atk, atk); }
double Player_GetAtkItem() { return Flag_Get(StaticFlag::atk_item); }
void Player_SetAtkItem(double atk) { Flag_Set(StaticFlag::atk_item, atk); }
double Player_GetAtkTotal() {
  return Player_GetAtk() + Player_GetAtkItem() + battle_bonus(&battle_link::_player_temp_atk);
}

double Player_GetDef() { return Flag_Get(StaticFlag::def); }
void Player_SetDef(double def) { Flag_Set(StaticFlag::def, def); }
double Player_GetDefItem() { return Flag_Get(StaticFlag::def_item); }
void Player_SetDefItem(double def) { Flag_Set(StaticFlag::def_item, def); }
// Player_CalculateDamage takes off a fifth of this, so a battle bonus of 5 softens a hit by 1
// before rounding.
double Player_GetDefTotal() {
  return Player_GetDef() + Player_GetDefItem() + battle_bonus(&battle_link::_player_temp_def);
}

double Player_GetSpd() { return Flag_Get(StaticFlag::spd); }
void Player_SetSpd(double spd) { Flag_Set(StaticFlag::spd, spd); }
double Player_GetSpdItem() { return Flag_Get(StaticFlag::spd_item); }
void Player_SetSpdItem(double spd) { Flag_Set(StaticFlag::spd_item, spd); }
double Player_GetSpdTotal() {
  return Player_GetSpd() + Player_GetSpdItem() + battle_bonus(&battle_link::_player_temp_spd);
}

double Player_GetInv() { return Flag_Get(StaticFlag::inv); }
void Player_SetInv(double inv) { Flag_Set(StaticFlag::inv, inv); }
double Player_GetInvItem() { return Flag_Get(StaticFlag::inv_item); }
void Player_SetInvItem(double inv) { Flag_Set(StaticFlag::inv_item, inv); }
double Player_GetInvTotal() {
  return Player_GetInv() + Player_GetInvItem() + battle_bonus(&battle_link::_player_temp_inv);
}

// Looks for the instance itself, so no flag has to be set or cleared as battles begin and end.
bool Player_IsInBattle() { return any<battle_link>(); }
int Player_GetTextTyperChoice() { return Flag_GetInt(TempFlag::typer_choice); }
