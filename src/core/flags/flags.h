// The flag store: all of the game's state that outlives a single object.
#pragma once

#include <string>
#include <string_view>

#include "core/flags/slots.h"
#include "platform/scene/class_info.h"
#include "platform/scene/room.h"
#include "platform/storage/encoding.h"

/// Starts an empty store and calls `Flag_Custom`.
void Flag_Init(void (*write_new_game_defaults)());
void Flag_Uninit();
/// Writes the new-game defaults.
void Flag_Custom();

// A slot that is missing or holds the other kind of value reads as the fallback; one that names no
// class or room reads as none.
double Flag_Get(Flag flag, double fallback = 0);
int Flag_GetInt(Flag flag, int fallback = 0);
std::string Flag_GetText(Flag flag, std::string_view fallback = "");
ClassRef Flag_GetClass(Flag flag);
Room Flag_GetRoom(Flag flag);
/// Whatever the slot holds; null when it is missing.
const StoredValue* Flag_Find(Flag flag);

void Flag_Set(Flag flag, double value);
void Flag_SetText(Flag flag, std::string_view text);
/// No class and no room are stored as -1.
void Flag_SetClass(Flag flag, ClassRef type);
void Flag_SetRoom(Flag flag, Room room);

/// False for a type that was never written.
bool Flag_Clear(FlagType type);

/// All slots of a type as one line of text.
std::string Flag_GetRaw(FlagType type);
/// Replaces all slots of a type. False, and nothing changes, when the line is damaged.
bool Flag_SetRaw(FlagType type, std::string_view line);

int Flag_GetSaveSlot();
void Flag_SetSaveSlot(int slot);
/// For the current save slot; empty for a type that is never saved.
std::string Flag_GetSavePath(FlagType type);

// An empty path stands for the type's save path. On a failure both answer false and change nothing.
[[nodiscard]] bool Flag_Save(FlagType type, const std::string& path = "");
bool Flag_Load(FlagType type, const std::string& path = "");
