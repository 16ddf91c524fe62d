#pragma once

class battle_soul;

/// Deaths, battle starts and the damage taken so far, while the player has them switched on.
void draw_info_overlay();

/// In debug mode, makes the player deathless and says so. Ctrl adds the clocks and the hit box.
void run_debug_overlay(const battle_soul& soul);
