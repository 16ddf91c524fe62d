/*
 * Keeps the turn's settings in a map on the battle; a key that is absent reads as the caller's
 * fallback.
 */
#include "battle/controller/turn_info.h"

#include "battle/controller/battle.h"

double Battle_GetTurnInfo(TurnInfo key, double fallback) {
  const auto& info = the<battle>()._turn_info;
  const auto found = info.find(key);
  return found == info.end() ? fallback : found->second;
}

bool Battle_SetTurnInfo(TurnInfo key, double value) {
  if (!any<battle>()) return false;
  the<battle>()._turn_info[key] = value;
  return true;
}
