// The player record: stats that live in the flag store, and the rules of healing and hurting.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/room.h"

/// Plain text that may hold anything: pass it through markup_escape.h on its way to a typer.
std::string Player_GetName();
void Player_SetName(std::string_view name);

int Player_GetLv();
void Player_SetLv(int lv);
int Player_GetExp();
void Player_SetExp(int exp);
int Player_GetGold();
void Player_SetGold(int gold);
int Player_GetPlot();
void Player_SetPlot(int plot);
int Player_GetKills();
void Player_SetKills(int kills);

double Player_GetHp();
void Player_SetHp(double hp);
double Player_GetHpMax();
void Player_SetHpMax(double hp_max);
/// The pending poison.
double Player_GetKR();
void Player_SetKR(double kr);

// Each total is the player's own value, plus the equipment's, plus the running battle's bonus.
double Player_GetAtk();
void Player_SetAtk(double atk);
double Player_GetAtkItem();
void Player_SetAtkItem(double atk);
double Player_GetAtkTotal();

double Player_GetDef();
void Player_SetDef(double def);
double Player_GetDefItem();
void Player_SetDefItem(double def);
double Player_GetDefTotal();

/// The soul's speed, in pixels a frame.
double Player_GetSpd();
void Player_SetSpd(double spd);
double Player_GetSpdItem();
void Player_SetSpdItem(double spd);
double Player_GetSpdTotal();

/// Frames of invincibility after a hit.
double Player_GetInv();
void Player_SetInv(double inv);
double Player_GetInvItem();
void Player_SetInvItem(double inv);
double Player_GetInvTotal();

/// The total EXP that reaches a level; -1 outside LV 2 to 20.
int Player_GetLvExp(int lv);
double Player_GetLvHpMax(int lv);
double Player_GetLvAtk(int lv);
double Player_GetLvDef(int lv);
/// Sets the level and the maximum HP, ATK and DEF that go with it.
void Player_LvUp(int lv);
/// Gains every level that the EXP has reached. False when there is none.
bool Player_UpdateLv();

bool Player_IsInBattle();
/// In battle this also cures KR, and an animated heal arrives over the next 30 frames.
void Player_Heal(double heal, bool animated = false);
/// Negative damage heals.
void Player_Hurt(double damage);
/// A hit that adds KR and never kills from above 1 HP. At 1 HP it eats the KR instead, and the hit
/// that leaves none beats the player.
void Player_HurtKR(double damage = 1);
/// Goes to the game over, which begins at that room position.
void Player_LoseBattle(Vec2 soul);
/// What a hit of that strength takes off, given the player's HP and DEF.
double Player_CalculateDamage(double damage);

/// False when a file could not be written.
[[nodiscard]] bool Player_Save(int slot);
/// What is missing stays as it is. False, and nothing is loaded, when the record is damaged.
bool Player_Load(int slot);
/// The label of a room's number in a save's summary: "--" for no room, and nothing for any other
/// number, whether it names a room or not.
std::string Player_GetRoomName(double room);
int Player_GetTextTyperChoice();
