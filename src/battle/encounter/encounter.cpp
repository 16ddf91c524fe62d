/*
 * Stores encounters by id and leads from a record into the battle room. Encounter_Start goes there
 * at once or creates an encounter_anim, which calls it again at the end with the animation off, so
 * both ways finish in enter_battle_room. The getters share one lookup with a blank record to fall
 * back on, so they can be asked about any id.
 */
#include "battle/encounter/encounter.h"

#include <map>

#include "battle/controller/enemy_slots.h"
#include "battle/encounter/encounter_anim.h"
#include "battle/encounter/player_figure.h"
#include "core/flags/flags.h"
#include "core/music/music.h"
#include "core/player/player.h"
#include "core/rooms.h"
#include "platform/platform.h"

namespace {

struct EncounterTable {
  std::map<int, Encounter> records;
  Encounter missing{.quick = true};
};

std::map<int, Encounter>& records() { return registry<EncounterTable>().records; }

const Encounter& record(int id) {
  return Encounter_IsExists(id) ? records().at(id) : registry<EncounterTable>().missing;
}

void start_transition(int id, bool exclamation) {
  auto& transition = create<encounter_anim>();
  transition._encounter = id;
  transition._exclam = exclamation;
  transition._quick = Encounter_IsQuick(id);
  transition._soul_x = Encounter_GetSoulX(id);
  transition._soul_y = Encounter_GetSoulY(id);
}

void enter_battle_room(int id) {
  if (Encounter_IsPauseBGM(id)) BGM_Pause(room_music_slot);
  Flag_Set(TempFlag::encounter, id);
  // From within a battle, the return room stays the one stored earlier; otherwise the battle would
  // lead back to its own room. The room being left is made persistent so that it is found again as
  // it was.
  if (!Player_IsInBattle()) {
    Flag_SetRoom(TempFlag::battle_return_room, scene().room());
    scene().set_room_persistent(true);
  }
  scene().go_to(room_battle);
}

}  // namespace

void Encounter_Init() { records().clear(); }

bool Encounter_Uninit() {
  records().clear();
  return true;
}

bool Encounter_Set(int id, Encounter encounter) {
  if (id < 0) return false;
  // An id that is already in use has its record replaced.
  records()[id] = std::move(encounter);
  return true;
}

bool Encounter_IsExists(int id) { return records().contains(id); }

bool Encounter_Start(int id, EncounterEntrance entrance) {
  if (!Encounter_IsExists(id)) return false;
  // The soul sets out from the figure's chest, so without a figure there is nothing to animate.
  if (entrance.animation && registry<PlayerFigure>().find()) {
    start_transition(id, entrance.exclamation);
  } else {
    enter_battle_room(id);
  }
  return true;
}

ClassRef Encounter_GetEnemy(int id, int slot) {
  // The slot is checked first because indexing the array does no check of its own.
  return Battle_IsEnemySlotValid(slot) ? record(id).enemies[slot] : nullptr;
}

std::string Encounter_GetMenuDialog(int id) { return record(id).menu_dialog; }
Sound Encounter_GetBGM(int id) { return record(id).bgm; }
bool Encounter_IsMenuMercyFleeEnabled(int id) { return record(id).menu_mercy_flee_enabled; }
bool Encounter_IsPauseBGM(int id) { return record(id).pause_bgm; }
bool Encounter_IsQuick(int id) { return record(id).quick; }
double Encounter_GetSoulX(int id) { return record(id).soul_x; }
double Encounter_GetSoulY(int id) { return record(id).soul_y; }
