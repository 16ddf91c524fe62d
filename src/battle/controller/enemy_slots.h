// The three places for enemies. A slot without a living enemy reads as blank and takes no data.
#pragma once

#include <string>

#include "battle/controller/battle_enemy.h"
#include "platform/scene/ref.h"

inline constexpr int enemy_slot_count = 3;
inline constexpr int max_enemy_actions = 6;
inline constexpr int every_enemy = -1;

bool Battle_IsEnemySlotValid(int slot);
bool Battle_IsEnemyValid(ClassRef type);
bool Battle_IsEnemyValid(const Instance& instance);

/// Creates an enemy in a slot. One that stood there stays in the room, but is out of the battle.
bool Battle_SetEnemy(ClassRef type, int slot);
/// Gives a slot to an enemy that exists, which leaves its old slot and that slot's data behind.
bool Battle_SetEnemy(Instance& enemy, int slot);
/// Takes an enemy out of the battle without destroying it.
bool Battle_RemoveEnemy(int slot);
Ref<battle_enemy> Battle_GetEnemy(int slot);
int Battle_GetEnemyNumber();

bool Battle_CallEnemyEvent(EnemyEvent event, int slot = every_enemy);

/// Its line in the target lists, with its own "* ".
std::string Battle_GetEnemyName(int slot);
bool Battle_SetEnemyName(int slot, std::string text);
double Battle_GetEnemyDEF(int slot);
bool Battle_SetEnemyDEF(int slot, double defence);
int Battle_GetEnemyActionNumber(int slot);
bool Battle_SetEnemyActionNumber(int slot, int count);
std::string Battle_GetEnemyActionName(int slot, int option);
bool Battle_SetEnemyActionName(int slot, int option, std::string text);
/// Where the slash of an attack appears.
double Battle_GetEnemyCenterPosX(int slot);
double Battle_GetEnemyCenterPosY(int slot);
bool Battle_SetEnemyCenterPos(int slot, double x, double y);
bool Battle_IsEnemySpareable(int slot);
bool Battle_SetEnemySpareable(int slot, bool spareable);

// The target lists have a row for each living enemy. Both answer -1 where there is none.
int Battle_ConvertEnemySlotToMenuChoiceEnemy(int slot);
int Battle_ConvertMenuChoiceEnemyToEnemySlot(int row);

// Rewards add up, and are paid on victory or on flight.
bool Battle_RewardExp(int amount);
bool Battle_RewardGold(int amount);
int Battle_GetRewardExp();
int Battle_GetRewardGold();
