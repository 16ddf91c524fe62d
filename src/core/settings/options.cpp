/*
 * Carries a fixed table of globals to and from an ini file. Each row ties a section and key to a
 * global's name and to the function that judges a number read for it. Loading walks the whole
 * table, while saving opens the file afresh, sets one key and writes it back. A won battle changes
 * the globals first and then saves them.
 */
#include "core/settings/options.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "core/globals.h"
#include "platform/host/runtime.h"
#include "platform/storage/ini_file.h"

namespace {

constexpr const char* options_path = "options.ini";
/// Leaves a count room to grow.
constexpr double largest_count = 1e9;

// What a number found in the file stands for; nothing leaves the default.
using Reading = std::optional<double> (*)(double);

// Clamping never refuses a number: 1.7 loads as 1 and -3 as 0.
std::optional<double> as_fraction(double found) { return std::clamp(found, 0.0, 1.0); }
std::optional<double> as_switch(double found) { return found != 0; }
std::optional<double> as_count(double found) { return std::clamp(found, 0.0, largest_count); }
// A negative amount is refused and not raised to 0, because the lowest damage is the record and 0
// could never be beaten.
std::optional<double> as_amount(double found) {
  return found >= 0 ? std::optional(found) : std::nullopt;
}
std::optional<double> as_one_of_three(double found) {
  return found >= 0 && found <= 2 ? std::optional(found) : std::nullopt;
}

struct OptionKey {
  const char* section;
  const char* key;
  std::string_view global;
  Reading read;  ///< Null for a text.
};

/// In the order of `Option`.
constexpr std::array<OptionKey, static_cast<int>(Option::name) + 1> option_keys{{
    {"Settings", "Volume", "game_volume", as_fraction},
    {"Settings", "Effect", "effect", as_one_of_three},
    {"Settings", "Border", "border", as_switch},
    {"Settings", "Language", "language", as_count},
    {"Settings", "Info", "info", as_switch},
    {"Data", "Start", "start", as_switch},
    {"Data", "Complete", "complete", as_switch},
    {"Data", "Death_Count", "death_count", as_count},
    {"Data", "Restart_Count", "restart_count", as_count},
    {"Data", "Damage_Phase1", "damage_phase1", as_amount},
    {"Data", "Record_Phase1", "record_phase1", as_one_of_three},
    {"Data", "Name", "name", nullptr},
}};

/// The volume is saved in every frame, and one complaint about it is enough.
struct FailedSaves {
  // One flag for each row of the table, with the same index.
  std::array<bool, option_keys.size()> reported{};
};

// The global's present value is the fallback twice over: for a key that is not found, and for a
// number that its reader refuses, such as an Effect of 7.
void load(const IniFile& file, const OptionKey& option) {
  if (std::string* text = find_global_text(option.global)) {
    *text = file.text(option.section, option.key, *text);
    // A text row has a null reader, so it must not reach the call below.
    return;
  }
  const NumberRef number = find_global(option.global);
  const double found = file.number(option.section, option.key, number.get());
  number.set(option.read(found).value_or(number.get()));
}

void store(IniFile& file, const OptionKey& option) {
  if (const std::string* text = find_global_text(option.global)) {
    file.set_text(option.section, option.key, *text);
  } else {
    file.set_number(option.section, option.key, find_global(option.global).get());
  }
}

// Damage is tested first, so an undamaged win counts as no_damage even if items were used.
Grade grade_of_this_battle() {
  if (global().damaged == 0) return Grade::no_damage;
  return global().use_item == 0 ? Grade::no_items : Grade::cleared;
}

}  // namespace

void load_options() {
  const IniFile file(options_path);
  for (const OptionKey& option : option_keys) load(file, option);
}

void save_option(Option option) {
  const int index = static_cast<int>(option);
  IniFile file(options_path);
  store(file, option_keys.at(index));
  const bool saved = file.save();

  bool& reported = registry<FailedSaves>().reported[index];
  if (!saved && !reported) {
    std::fprintf(stderr, "Cannot write %s to %s: it holds only until the game ends.\n",
                 option_keys[index].key, options_path);
  }
  // A success clears the flag. Failures in a row print one message, and a failure after a success
  // prints again.
  reported = !saved;
}

Grade record_phase_one_win() {
  Globals& records = global();
  if (!records.complete) {
    records.complete = true;
    save_option(Option::complete);
  }
  // Less damage is better: a record of 12 and a battle with 5 leave 5.
  records.damage_phase1 = std::min(records.damage_phase1, records.damaged);
  save_option(Option::damage_phase1);
  const Grade grade = grade_of_this_battle();
  // Compares by the order of the enum's values, and an equal grade causes no write.
  if (grade > records.record_phase1) {
    records.record_phase1 = grade;
    save_option(Option::record_phase1);
  }
  return grade;
}
