/*
 * Stores two counters as text, deaths before wins, and reads them back in the same order.
 */
#include "boss/quib/quib_records.h"

#include <sstream>

#include "core/globals.h"
#include "platform/storage/encoding.h"
#include "platform/storage/files.h"

namespace {

constexpr char records_file[] = "quib_in_battle.sav";

}  // namespace

bool Save_QuibInBattle() {
  const std::string deaths = format_number(global()._dead_time_quib);
  const std::string wins = format_number(global()._win_time_quib);
  return write_file(records_file, deaths + '\n' + wins + '\n');
}

void Read_QuibInBattle() {
  std::istringstream words(read_file(records_file).value_or(""));
  std::string first, second;
  words >> first >> second;
  const auto deaths = parse_number(first);
  const auto wins = parse_number(second);
  // Both numbers are checked before either global is written, so a good first line with a damaged
  // second one cannot leave a mixed pair.
  if (!deaths || !wins) return;
  global()._dead_time_quib = *deaths;
  global()._win_time_quib = *wins;
}
