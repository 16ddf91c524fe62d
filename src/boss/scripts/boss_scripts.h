#pragma once

/// Lets markup make bones and blasters, {script `Battle_MakeBoneBottom` 320 40 2 0 0 0 1}, and
/// keep the boss's records.
void add_boss_scripts();
