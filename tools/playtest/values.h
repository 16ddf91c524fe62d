// The game's values, by the names that scripts give them. Unknown names throw ScriptError.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/class_info.h"
#include "platform/storage/encoding.h"

/// What a script sees where there is nothing to read.
inline const StoredValue no_value = "none";

/// A number where the text is one, else the text.
StoredValue parse_value(std::string_view text);
std::string format_value(const StoredValue& value);
int parse_whole_number(std::string_view text);
const ClassInfo& parse_class(std::string_view name);

/// Only numbers have an order; anything can be equal or not.
bool compare(const StoredValue& left, std::string_view comparison, const StoredValue& right);

/// These two need a running game.
StoredValue read_value(std::string_view name);
void write_value(std::string_view name, std::string_view text);
