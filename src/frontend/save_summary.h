// A save at a glance, as the continue screen and the save window show it.
#pragma once

#include <string>

struct SaveSummary {
  std::string name;  ///< Plain text, which a careless edit may have filled with anything.
  std::string level;
  std::string play_time;
  std::string room;
};

/// Who shows the summary. Where it holds no room, the save window says that there is none, and the
/// title says nothing.
enum class SummaryReader { title, save_window };

/// The summary that was last loaded or saved.
SaveSummary current_save_summary(SummaryReader reader);
/// The summary in the current slot's file; an empty one where that is missing or damaged.
SaveSummary load_save_summary(SummaryReader reader);
