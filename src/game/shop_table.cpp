/*
 * Registers shop 0 with its host, background and music; the world calls this right after
 * Shop_Init.
 */
#include "game/shop_table.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "frontend/shop/shop_host.h"
#include "frontend/shop/shop_registry.h"

void Shop_Custom() {
  Shop_Set(0, {.host = class_of<shop_host_test>, .background = spr_shop_bg, .bgm = mus_shop});
}
