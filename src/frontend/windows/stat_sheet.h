// The two columns of the overworld menu's STAT panel, as markup.
#pragma once

#include <string>

/// The name, LV, HP, AT, DF, the equipment and the gold.
std::string stat_sheet();
/// The EXP, what the next level still needs, and the kills once there are any.
std::string experience_sheet();
