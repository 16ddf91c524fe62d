/*
 * Turns EXP into levels and levels into base stats. Player_UpdateLv climbs one level at a time, so
 * a large gain passes through Player_LvUp once for each level. It stops at the first threshold not
 * reached, or at the top level.
 */
#include <array>
#include <cmath>

#include "core/player/player.h"

namespace {

constexpr int first_gained_lv = 2;
constexpr int top_lv = 20;
constexpr std::array<int, top_lv - first_gained_lv + 1> exp_to_reach{
    10,   40,    110,   230,   430,   530,   1030,  1830,   3030,  4730,
    7230, 10730, 15730, 22730, 32730, 47730, 72730, 122730, 222729};

}  // namespace

int Player_GetLvExp(int lv) {
  return lv >= first_gained_lv && lv <= top_lv ? exp_to_reach[lv - first_gained_lv] : -1;
}

// LV 19 gives 92 by the formula; LV 20 breaks the pattern with 99.
double Player_GetLvHpMax(int lv) { return lv >= top_lv ? 99 : 20 + (lv - 1.0) * 4; }
double Player_GetLvAtk(int lv) { return 10 + (lv - 1.0) * 2; }
// Rises once every four levels: LV 1 to 4 give 10, LV 5 to 8 give 11.
double Player_GetLvDef(int lv) { return 10 + std::ceil((lv - 4.0) / 4); }

void Player_LvUp(int lv) {
  Player_SetLv(lv);
  Player_SetHpMax(Player_GetLvHpMax(lv));
  Player_SetAtk(Player_GetLvAtk(lv));
  Player_SetDef(Player_GetLvDef(lv));
}

bool Player_UpdateLv() {
  const int before = Player_GetLv();
  for (int lv = before; lv < top_lv; ++lv) {
    const int needed = Player_GetLvExp(lv + 1);
    if (needed < 0 || Player_GetExp() < needed) break;
    Player_LvUp(lv + 1);
  }
  return Player_GetLv() != before;
}
