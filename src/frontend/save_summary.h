// A save at a glance, as the continue screen and the save window show it.
#pragma once

#include <string>

struct SaveSummary {
  std::string name;  ///< Plain text, which a careless edit may have filled with anything.
  std::string level;
  std::string play_time;
  std::string room;
};

/// The summary that was last loaded or saved.
SaveSummary current_save_summary();
/// The summary in the current slot's file; an empty one where that is missing or damaged.
SaveSummary load_save_summary();
