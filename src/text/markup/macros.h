// The macro table of one typer, and the commands that need nothing else.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "text/markup/markup_value.h"

using MacroTable = std::map<std::string, MarkupValue, std::less<>>;

/// true, false, and the names of the directions, the font groups and the voices.
MacroTable built_in_macros();

/// {define `NAME` value}
void store_macro(MacroTable& macros, const Arguments& arguments);
/// {undefine `NAME`}
void remove_macro(MacroTable& macros, const Arguments& arguments);

/// The markup that {insert value} stands for; empty unless the value is a number or a string.
std::string markup_of(const MarkupValue& value);
/// The markup that {if A `==` B THEN `else` ELSE} stands for; empty when it is malformed.
std::string chosen_branch(const Arguments& arguments);
