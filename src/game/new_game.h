#pragma once

/// What `Flag_Custom` writes: the player as a new game finds them.
void write_new_game_defaults();
