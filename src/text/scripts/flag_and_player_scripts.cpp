/*
 * Registers the flag and player functions as scripts that markup can call. Rows that bind a
 * function directly take their argument kinds from its signature, so changing a parameter's type
 * in the core also changes what markup may pass. Lambdas stand where an argument may be left out,
 * a result is dropped, or the value's kind decides which function runs.
 */
#include <limits>
#include <variant>

#include "core/flags/flags.h"
#include "core/player/player.h"
#include "text/scripts/built_in_scripts.h"

/// The store takes any type number; only some of them have a file.
template <>
struct ScriptEnum<FlagType>
    : ScriptEnumRange<std::numeric_limits<int>::min(), std::numeric_limits<int>::max()> {};

namespace {

// Keeps the kind that markup gave: arguments 1 5 7 store the number 7 in slot 5 of type 1, while 1
// 5 `7` stores the text "7".
void store(FlagType type, int slot, const StoredValue& value) {
  const Flag flag{type, slot};
  if (const double* number = std::get_if<double>(&value)) {
    Flag_Set(flag, *number);
  } else {
    // A StoredValue that is not a number must be a string here; std::get throws for any other
    // kind.
    Flag_SetText(flag, std::get<std::string>(value));
  }
}

void add_flag_scripts(ScriptTable& scripts) {
  scripts.add("Flag_Set", store);
  scripts.add("Flag_Clear", Flag_Clear);
  scripts.add("Flag_SetRaw", Flag_SetRaw);
  scripts.add("Flag_SetSaveSlot", Flag_SetSaveSlot);
  // A path that is left out is passed on as an empty one. The result is dropped, since a script
  // has no way to hand one back to markup.
  scripts.add("Flag_Save", [](FlagType type, std::optional<std::string> path) {
    static_cast<void>(Flag_Save(type, path.value_or("")));
  });
  scripts.add("Flag_Load", [](FlagType type, std::optional<std::string> path) {
    Flag_Load(type, path.value_or(""));
  });
}

// Each of these rows can also be reached by its place in the order of adding, so a new row in the
// middle renumbers those after it.
void add_stat_scripts(ScriptTable& scripts) {
  scripts.add("Player_SetName", Player_SetName);
  scripts.add("Player_SetLv", Player_SetLv);
  scripts.add("Player_SetHpMax", Player_SetHpMax);
  scripts.add("Player_SetHp", Player_SetHp);
  scripts.add("Player_SetAtk", Player_SetAtk);
  scripts.add("Player_SetAtkItem", Player_SetAtkItem);
  scripts.add("Player_SetDef", Player_SetDef);
  scripts.add("Player_SetDefItem", Player_SetDefItem);
  scripts.add("Player_SetSpd", Player_SetSpd);
  scripts.add("Player_SetSpdItem", Player_SetSpdItem);
  scripts.add("Player_SetInv", Player_SetInv);
  scripts.add("Player_SetInvItem", Player_SetInvItem);
  scripts.add("Player_SetExp", Player_SetExp);
  scripts.add("Player_SetGold", Player_SetGold);
  scripts.add("Player_SetPlot", Player_SetPlot);
  scripts.add("Player_SetKills", Player_SetKills);
  scripts.add("Player_SetKR", Player_SetKR);
}

void add_player_rule_scripts(ScriptTable& scripts) {
  scripts.add("Player_LvUp", Player_LvUp);
  scripts.add("Player_UpdateLv", Player_UpdateLv);
  scripts.add("Player_Heal", [](double heal, std::optional<bool> animated) {
    // The shorter call leaves the animation to Player_Heal's own choice; passing false instead
    // could differ from it.
    animated ? Player_Heal(heal, *animated) : Player_Heal(heal);
  });
  scripts.add("Player_Hurt", Player_Hurt);
  scripts.add("Player_HurtKR", [](std::optional<double> damage) {
    // Damage that is given but cannot be read as a number stops the call; only damage that is left
    // out reaches the call without arguments.
    damage ? Player_HurtKR(*damage) : Player_HurtKR();
  });
  scripts.add("Player_Save", [](int slot) { static_cast<void>(Player_Save(slot)); });
  scripts.add("Player_Load", Player_Load);
}

}  // namespace

void add_flag_and_player_scripts(ScriptTable& scripts) {
  add_flag_scripts(scripts);
  add_stat_scripts(scripts);
  add_player_rule_scripts(scripts);
}
