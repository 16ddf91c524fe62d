// The numbered animations of Quib's figure: his gestures, and his reactions to FIGHT.
#pragma once

#include "platform/base/geometry.h"

class battle_enemy_quib;

/// One frame of his current action, or of his return to the idle pose.
void advance_action(battle_enemy_quib& boss);

void show_miss(Vec2 place);
