// The script interface: everything through which enemies, turns, souls and widgets talk to the
// battle's controller.
//
// Every function is safe outside a battle and with a slot out of range: getters then answer the
// defaults, and the others change nothing and answer false.
#pragma once

#include "battle/controller/battle_enemy.h"
#include "battle/controller/battle_turn.h"
#include "battle/controller/enemy_slots.h"
#include "battle/controller/fight_sequence.h"
#include "battle/controller/menus.h"
#include "battle/controller/player_bonuses.h"
#include "battle/controller/states.h"
#include "battle/controller/turn_info.h"
#include "battle/overlays/battle_box.h"
#include "battle/overlays/battle_fader.h"
#include "battle/overlays/flash.h"
