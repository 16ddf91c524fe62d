#include "core/flags/flags.h"
#include "core/player/player.h"
#include "platform/storage/files.h"

namespace {

void write_summary() {
  Flag_SetText(InfoFlag::name, Player_GetName());
  Flag_Set(InfoFlag::lv, Player_GetLv());
  Flag_Set(InfoFlag::play_seconds, Flag_Get(StaticFlag::play_seconds));
  Flag_Set(InfoFlag::room, Flag_Get(StaticFlag::room));
}

}  // namespace

bool Player_Save(int slot) {
  Flag_SetSaveSlot(slot);
  const std::string record_path = Flag_GetSavePath(FlagType::static_record);
  const std::optional<std::string> earlier_record = read_file(record_path);
  // The summary must never speak of a record that was not written.
  if (!Flag_Save(FlagType::static_record)) return false;
  write_summary();
  if (Flag_Save(FlagType::info)) return true;
  // Nor may the earlier summary be left to describe the new record.
  if (earlier_record) static_cast<void>(write_file(record_path, *earlier_record));
  return false;
}

bool Player_Load(int slot) {
  Flag_SetSaveSlot(slot);
  const bool has_record = file_exists(Flag_GetSavePath(FlagType::static_record));
  if (has_record && !Flag_Load(FlagType::static_record)) return false;
  Flag_Load(FlagType::dynamic);
  Flag_Load(FlagType::info);
  return true;
}

std::string Player_GetRoomName(double room) { return room == Room{}.number() ? "--" : ""; }
