// The two ways in which the player walks out of a battle.
#pragma once

void win_battle();

/// About an even chance at first, and a tenth better with every turn.
bool roll_flight();
void flee_battle();
