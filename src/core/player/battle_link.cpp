/*
 * Defines `battle_link` as a scene class and lists its fields.
 */
#include "core/player/battle_link.h"

DEFINE_CLASS(battle_link, _player_temp_atk, _player_temp_def, _player_temp_spd, _player_temp_inv,
             heal, hp, kr);
