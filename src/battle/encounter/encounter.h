// An encounter describes a battle: who stands in it, what plays, and how it is entered.
#pragma once

#include <array>
#include <string>

#include "platform/assets/asset.h"
#include "platform/scene/class_info.h"

struct Encounter {
  std::array<ClassRef, 3> enemies = {};
  std::string menu_dialog = {};
  Sound bgm = {};
  bool menu_mercy_flee_enabled = true;
  bool pause_bgm = true;  ///< The room's music waits until the battle is over.
  bool quick = false;     ///< The transition runs at double speed.
  // Where the soul flies in the transition: its place on the FIGHT button.
  double soul_x = 48;
  double soul_y = 454;
};

struct EncounterEntrance {
  bool animation = true;  ///< Only where the player's figure stands in the room.
  bool exclamation = true;
};

/// Starts with no encounters; the game then sets its own.
void Encounter_Init();
bool Encounter_Uninit();

/// False for an id below 0.
bool Encounter_Set(int id, Encounter encounter);
bool Encounter_IsExists(int id);

/// Leads into the battle room. False for an id without a record.
bool Encounter_Start(int id, EncounterEntrance entrance = {});

// An id without a record reads as a quick encounter with nobody in it.
ClassRef Encounter_GetEnemy(int id, int slot);
std::string Encounter_GetMenuDialog(int id);
Sound Encounter_GetBGM(int id);
bool Encounter_IsMenuMercyFleeEnabled(int id);
bool Encounter_IsPauseBGM(int id);
bool Encounter_IsQuick(int id);
double Encounter_GetSoulX(int id);
double Encounter_GetSoulY(int id);
