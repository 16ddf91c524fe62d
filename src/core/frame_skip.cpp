/*
 * Keeps the frame skip in a temporary flag, which reads as 0 until it is set.
 */
#include "core/frame_skip.h"

#include "core/flags/flags.h"

int Game_GetFrameSkip() { return Flag_GetInt(TempFlag::frame_skip); }

bool Game_SetFrameSkip(int amount) {
  if (amount < 0) return false;
  Flag_Set(TempFlag::frame_skip, amount);
  return true;
}
