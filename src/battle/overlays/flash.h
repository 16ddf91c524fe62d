#pragma once

/// Cuts to black with a click: every sound pauses and every bullet goes.
void Battle_FlashOn();
/// Cuts back with a click, and the sounds go on.
void Battle_FlashOff();
