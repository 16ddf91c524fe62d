/*
 * Turns the info flags into display text, loading them from the file first if asked.
 */
#include "frontend/save_summary.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/flags/flags.h"
#include "core/player/player.h"

SaveSummary current_save_summary(SummaryReader reader) {
  const double missing_room = reader == SummaryReader::save_window ? Room{}.number() : 0;
  // Negative times count as zero, and minutes don't roll over into hours: 3725 seconds gives
  // "62:05".
  const int seconds = std::max(0, Flag_GetInt(InfoFlag::play_seconds));
  return {.name = Flag_GetText(InfoFlag::name, "EMPTY"),
          .level = fmt::format("LV {}", Flag_GetInt(InfoFlag::lv)),
          .play_time = fmt::format("{}:{:02}", seconds / 60, seconds % 60),
          .room = Player_GetRoomName(Flag_Get(InfoFlag::room, missing_room))};
}

SaveSummary load_save_summary(SummaryReader reader) {
  // Cleared first, so that a failed load can't leave the previous values behind.
  Flag_Clear(FlagType::info);
  Flag_Load(FlagType::info);
  return current_save_summary(reader);
}
