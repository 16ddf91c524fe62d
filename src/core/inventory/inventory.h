// The player's belongings: lists of classes, each kept closed up at the front. An empty or bad
// position reads as null, storing null empties a position, and whatever answers false has changed
// nothing.
#pragma once

#include <string>

#include "platform/scene/class_info.h"

inline constexpr int inventory_size = 8;
inline constexpr int phone_list_size = 8;
inline constexpr int box_count = 2;
inline constexpr int box_size = 10;

enum class ItemEvent { use, info, drop };
enum class PhoneEvent { call };

bool Item_IsValid(ClassRef kind);
bool Item_IsSlotValid(int position);
ClassRef Item_Get(int position);
bool Item_Set(int position, ClassRef kind);
bool Item_Add(ClassRef kind);
bool Item_Remove(int position);
int Item_GetNumber();
void Item_Update();

ClassRef Item_GetWeapon();
bool Item_SetWeapon(ClassRef kind);
ClassRef Item_GetArmor();
bool Item_SetArmor(ClassRef kind);

/// Empty for a class that is no item.
std::string Item_GetName(ClassRef kind);
/// 0 for a class that is no item.
int Item_GetSellGold(ClassRef kind);
/// Lets a kind act, for an inventory position or for none.
bool Item_CallEvent(ClassRef kind, ItemEvent event, int position = -1);

bool Phone_IsValid(ClassRef contact);
bool Phone_IsSlotValid(int position);
ClassRef Phone_Get(int position);
bool Phone_Set(int position, ClassRef contact);
bool Phone_Add(ClassRef contact);
bool Phone_Remove(int position);
int Phone_GetNumber();
void Phone_Update();
std::string Phone_GetName(ClassRef contact);
bool Phone_CallEvent(ClassRef contact, PhoneEvent event, int position = -1);

bool Box_IsBoxSlotValid(int box);
bool Box_IsSlotValid(int position);
ClassRef Box_Get(int box, int position);
bool Box_Set(int box, int position, ClassRef kind);
bool Box_Add(int box, ClassRef kind);
bool Box_Remove(int box, int position);
int Box_GetNumber(int box);
void Box_Update();
