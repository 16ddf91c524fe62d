/*
 * Keeps values in a two-level map, from type to slot, inside one registry object, and moves one
 * type at a time between that map and a single line of text in a file. Typed reads go through
 * `Flag_Find`, which creates nothing, and typed writes go through `put`. Classes and rooms are
 * stored as their numbers. The current save slot is itself a temporary flag, and default paths are
 * built from it, so it has to be set before a save or load that relies on them.
 */
#include "core/flags/flags.h"

#include <map>
#include <utility>

#include "platform/host/runtime.h"
#include "platform/storage/files.h"

namespace {

/// The dot after "engine" belongs to the name.
constexpr std::string_view save_root = "./duskmarch_engine./flag/";
constexpr int no_number = -1;

struct FlagStore {
  std::map<FlagType, StoredMap> types;
  void (*write_new_game_defaults)() = nullptr;
};

FlagStore& store() { return registry<FlagStore>(); }

// Creates the type and the slot on demand, and replaces an earlier value even when that was of the
// other kind.
void put(Flag flag, StoredValue value) { store().types[flag.type][flag.slot] = std::move(value); }

std::string or_save_path(const std::string& path, FlagType type) {
  return path.empty() ? Flag_GetSavePath(type) : path;
}

}  // namespace

void Flag_Init(void (*write_new_game_defaults)()) {
  // Drops every flag. The callback must be in the new store before `Flag_Custom` runs, because it
  // is read from there.
  store() = {.write_new_game_defaults = write_new_game_defaults};
  Flag_Custom();
}

void Flag_Uninit() { store() = {}; }

void Flag_Custom() {
  // Nothing is cleared first, so flags that the callback leaves alone keep their values.
  if (store().write_new_game_defaults) store().write_new_game_defaults();
}

const StoredValue* Flag_Find(Flag flag) {
  const auto& types = store().types;
  const auto slots = types.find(flag.type);
  if (slots == types.end()) return nullptr;
  const auto slot = slots->second.find(flag.slot);
  return slot == slots->second.end() ? nullptr : &slot->second;
}

double Flag_Get(Flag flag, double fallback) {
  // `std::get_if` answers null for a null pointer as well as for the other kind, so both cases
  // reach the fallback.
  const double* number = std::get_if<double>(Flag_Find(flag));
  return number ? *number : fallback;
}

int Flag_GetInt(Flag flag, int fallback) { return round_to_int(Flag_Get(flag, fallback)); }

std::string Flag_GetText(Flag flag, std::string_view fallback) {
  const std::string* text = std::get_if<std::string>(Flag_Find(flag));
  return text ? *text : std::string(fallback);
}

ClassRef Flag_GetClass(Flag flag) { return find_class(Flag_GetInt(flag, no_number)); }
Room Flag_GetRoom(Flag flag) { return scene().find_room(Flag_GetInt(flag, no_number)); }

void Flag_Set(Flag flag, double value) { put(flag, value); }
void Flag_SetText(Flag flag, std::string_view text) { put(flag, std::string(text)); }
void Flag_SetClass(Flag flag, ClassRef type) { Flag_Set(flag, type ? type->number() : no_number); }
void Flag_SetRoom(Flag flag, Room room) { Flag_Set(flag, room.number()); }

bool Flag_Clear(FlagType type) {
  const auto slots = store().types.find(type);
  if (slots == store().types.end()) return false;
  // The emptied type stays in the map, so clearing it again still answers true.
  slots->second.clear();
  return true;
}

std::string Flag_GetRaw(FlagType type) { return encode_map(store().types[type]); }

bool Flag_SetRaw(FlagType type, std::string_view line) {
  // Decoding finishes before the store is touched, which is what keeps the old slots when the line
  // is damaged.
  std::optional<StoredMap> slots = decode_map(line);
  if (!slots) return false;
  store().types[type] = std::move(*slots);
  return true;
}

int Flag_GetSaveSlot() { return Flag_GetInt(TempFlag::save_slot); }
void Flag_SetSaveSlot(int slot) { Flag_Set(TempFlag::save_slot, slot); }

std::string Flag_GetSavePath(FlagType type) {
  const std::string root(save_root);
  // With save slot 3, the dynamic flags go to "./duskmarch_engine./flag/3/dynamic" and the demo to
  // "./duskmarch_engine./flag/demo/3", while the settings are shared by all slots.
  const std::string slot = std::to_string(Flag_GetSaveSlot());
  switch (type) {
    case FlagType::static_record: return root + slot + "/static";
    case FlagType::dynamic: return root + slot + "/dynamic";
    case FlagType::info: return root + slot + "/info";
    case FlagType::settings: return root + "settings";
    case FlagType::demo: return root + "demo/" + slot;
    // Temporary flags end up here, and `Flag_Save` refuses the empty path before it writes.
    default: return "";
  }
}

bool Flag_Save(FlagType type, const std::string& path) {
  const std::string file = or_save_path(path, type);
  return !file.empty() && write_file(file, Flag_GetRaw(type) + '\n');
}

bool Flag_Load(FlagType type, const std::string& path) {
  const std::optional<std::string> text = read_file(or_save_path(path, type));
  // Cuts off the line break that `Flag_Save` appends. Without one, the search gives `npos` and the
  // whole text is taken.
  return text && Flag_SetRaw(type, text->substr(0, text->find_first_of("\r\n")));
}
