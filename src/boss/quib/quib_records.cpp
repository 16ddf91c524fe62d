#include "boss/quib/quib_records.h"

#include <sstream>

#include "platform/host/runtime.h"
#include "platform/storage/encoding.h"
#include "platform/storage/files.h"

namespace {

constexpr char records_file[] = "quib_in_battle.sav";

}  // namespace

QuibRecords& quib_records() { return registry<QuibRecords>(); }

bool Save_QuibInBattle() {
  const auto [deaths, wins] = quib_records();
  return write_file(records_file, format_number(deaths) + '\n' + format_number(wins) + '\n');
}

void Read_QuibInBattle() {
  std::istringstream words(read_file(records_file).value_or(""));
  std::string first, second;
  words >> first >> second;
  const auto deaths = parse_number(first);
  const auto wins = parse_number(second);
  if (deaths && wins) quib_records() = {*deaths, *wins};
}
