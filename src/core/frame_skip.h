#pragma once

/// The frames left undrawn between two that are drawn.
int Game_GetFrameSkip();
/// False for a negative amount.
bool Game_SetFrameSkip(int amount);
