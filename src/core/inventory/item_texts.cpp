/*
 * Builds the item messages by putting a `define` command in front of a line that inserts the
 * macro. Names thus pass through the escaping of `define_macro` and are never pasted into the line
 * itself.
 */
#include "core/inventory/item_texts.h"

#include <array>

#include "core/markup_escape.h"
#include "core/player/player.h"
#include "platform/base/random.h"

namespace {

constexpr int drop_odds = 19;
constexpr const char* plain_drop_line = "* The {insert ITEM} was&  thrown away.";
/// Each comes once in `drop_odds` times.
constexpr std::array odd_drop_lines{
    "* You whisper goodnight to&  the {insert ITEM}.",
    "* You set the {insert ITEM}&  down on the stones and&  pat it, twice.",
    "* Down goes the {insert ITEM},&  flung among the rest of&  the rubbish.",
    "* You leave the {insert ITEM}&  to the dusk, and do not&  look back.",
};

std::string about(std::string_view name, const char* line) {
  // For the name "Pie", the eating text becomes "{define `ITEM` `Pie`}* You ate the {insert
  // ITEM}."
  return define_macro("ITEM", name) + line;
}

}  // namespace

std::string Item_GetTextEat(std::string_view name) {
  return about(name, "* You ate the {insert ITEM}.");
}

std::string Item_GetTextEquip(std::string_view name) {
  return about(name, "* You equiped the {insert ITEM}.");
}

std::string Item_GetTextHeal(double heal, bool on_new_line) {
  const bool is_full = Player_GetHp() >= Player_GetHpMax();
  return (on_new_line ? "&" : "") + define_macro("HP", heal) +
         (is_full ? "* Your HP was maxed out." : "* You recovered {insert HP} HP!");
}

std::string Item_GetTextDrop(std::string_view name) {
  // Rolls 0 to 3 pick the odd line of that index and 4 to 18 the plain one, which therefore comes
  // 15 times in 19. Another odd line takes its share from the plain one.
  const std::size_t roll = rng().integer(0, drop_odds - 1);
  return about(name, roll < odd_drop_lines.size() ? odd_drop_lines[roll] : plain_drop_line);
}
