/*
 * Holds the shared values in one registry object and finds single ones by their member name at run
 * time, numbers through a table and the one text by a direct comparison.
 */
#include "core/globals.h"

#include "platform/host/runtime.h"

Globals& global() { return registry<Globals>(); }

NumberRef find_global(std::string_view name) {
  struct Entry {
    std::string_view name;
    NumberRef variable;
  };
  Globals& globals = global();
// The member's spelling becomes its lookup name, so renaming a member also changes what callers
// must pass.
#define ENTRY(member) \
  Entry { #member, NumberRef(globals.member) }
  // A numeric global can be found by name only when it is listed here.
  const Entry entries[] = {
      ENTRY(game_volume),   ENTRY(effect),          ENTRY(border),         ENTRY(language),
      ENTRY(info),          ENTRY(start),           ENTRY(complete),       ENTRY(death_count),
      ENTRY(restart_count), ENTRY(damage_phase1),   ENTRY(record_phase1),  ENTRY(debug),
      ENTRY(debug_ui),      ENTRY(inf_hp),          ENTRY(quick_start),    ENTRY(classic_ui),
      ENTRY(damaged),       ENTRY(use_item),        ENTRY(krtime),         ENTRY(ui_state),
      ENTRY(borderCount),   ENTRY(_dead_time_quib), ENTRY(_win_time_quib),
  };
#undef ENTRY
  for (const Entry& entry : entries) {
    if (entry.name == name) return entry.variable;
  }
  return {};
}

std::string* find_global_text(std::string_view name) {
  return name == "name" ? &global().name : nullptr;
}
