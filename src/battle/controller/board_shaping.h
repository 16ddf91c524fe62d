// Moves the arena to what the turn info asks for. A side that is already there gets a tween all the
// same, so the arena counts as transforming for at least one frame.
#pragma once

void shape_board_for_turn();
void shape_board_for_menu();
