/*
 * Gives a new cover the arena's depth and registers it with the board.
 */
#include "battle/arena/arena_cover.h"

#include "battle/arena/battle_board.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(arena_cover);

void arena_cover::on_create() {
  depth = arena_depth;
  the<battle_board>().cover_borders_list.emplace_back(this);
}
