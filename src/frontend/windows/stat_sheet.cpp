/*
 * Builds two strings of markup from the player's current figures. In both, macros are defined
 * first and a layout text then inserts them by name, so a definition has to stand before the
 * layout that uses it. Only the layouts go through with_narrow_blanks; the definitions stay out of
 * it, which leaves the blanks in a player's or an item's name as they are.
 */
#include "frontend/windows/stat_sheet.h"

#include <algorithm>
#include <string_view>

#include "core/inventory/inventory.h"
#include "core/markup_escape.h"
#include "core/player/player.h"

namespace {

/// At full width the blanks would push the two columns into each other.
std::string with_narrow_blanks(std::string_view markup) {
  // Blanks inside braces part a command from its arguments and have to stay. In "LV  {insert LV}"
  // the first two blanks are replaced and the third is kept.
  std::string narrowed;
  bool in_command = false;
  for (const char letter : markup) {
    if (letter == '{' || letter == '}') in_command = letter == '{';
    if (letter == ' ' && !in_command) {
      narrowed += "{space_x -4} {space_x 0}";
    } else {
      narrowed += letter;
    }
  }
  return narrowed;
}

/// Five digits of gold would run into the kills beside them, so a long amount is typed narrower,
/// like the long numbers of the other column.
std::string gold_line() {
  // 9999 is still typed at full width; 10000 is the first amount to be narrowed.
  constexpr int longest_at_full_width = 9999;
  const bool is_long = Player_GetGold() > longest_at_full_width;
  return with_narrow_blanks(is_long ? "GOLD: {scale_x 1.5}{insert GOLD}" : "GOLD: {insert GOLD}");
}

}  // namespace

std::string stat_sheet() {
  return define_macro("NAME", Player_GetName()) + define_macro("LV", Player_GetLv()) +
         define_macro("HP", Player_GetHp()) + define_macro("HP_MAX", Player_GetHpMax()) +
         define_macro("ATK", Player_GetAtk()) + define_macro("ATK_ITEM", Player_GetAtkItem()) +
         define_macro("DEF", Player_GetDef()) + define_macro("DEF_ITEM", Player_GetDefItem()) +
         define_macro("WEAPON", Item_GetName(Item_GetWeapon())) +
         define_macro("ARMOR", Item_GetName(Item_GetArmor())) +
         define_macro("GOLD", Player_GetGold()) +
         with_narrow_blanks(
             "\"{insert NAME}\"{space_y -1}&&{space_y 0}"
             "LV  {insert LV}&"
             "HP  {insert HP} / {insert HP_MAX}&&"
             "AT  {insert ATK} ({insert ATK_ITEM})&"
             "DF  {insert DEF} ({insert DEF_ITEM}){space_y -1}&&{space_y 0}"
             "WEAPON: {insert WEAPON}&"
             "ARMOR: {insert ARMOR}{space_y 4}&{space_y 0}") +
         gold_line();
}

std::string experience_sheet() {
  const int next_level_at = Player_GetLvExp(Player_GetLv() + 1);
  // One long number narrows both lines, so they keep the same letter width: 9000 EXP with the next
  // level at 10000 already counts as long. The maximum also lets a negative next_level_at pass
  // without effect.
  const bool has_long_numbers = std::max(Player_GetExp(), next_level_at) > 9999;
  std::string markup = has_long_numbers ? "{scale_x 1.5}" : "";
  markup += define_macro("EXP", Player_GetExp());
  // A negative threshold means there is no next level to count towards. Otherwise the difference
  // is shown: 30 EXP with a threshold of 70 gives 40.
  markup += next_level_at < 0 ? define_macro("EXP_NEXT", "N/A")
                              : define_macro("EXP_NEXT", next_level_at - Player_GetExp());
  markup += with_narrow_blanks("EXP: {insert EXP}&NEXT: {insert EXP_NEXT}");
  if (Player_GetKills() > 0) {
    markup += define_macro("KILLS", Player_GetKills()) +
              with_narrow_blanks(
                  "{space_y -1}&&{space_y 0}&{space_y 4}&{space_y 0}KILLS: {insert KILLS}");
  }
  return markup;
}
