// The standard lines about items, as markup. A name is typed as it stands.
#pragma once

#include <string>
#include <string_view>

std::string Item_GetTextEat(std::string_view name);
std::string Item_GetTextEquip(std::string_view name);
/// Looks at the HP of this moment, so build it before healing.
std::string Item_GetTextHeal(double heal, bool on_new_line = true);
/// Mostly the plain line; now and then one of four odd ones.
std::string Item_GetTextDrop(std::string_view name);
