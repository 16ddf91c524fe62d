/*
 * Keeps the shops' records by number and carries the player into the shop room and back. The
 * number and the room to return to travel in temporary flags, which the shop's screen and
 * `Shop_End` read later.
 */
#include "frontend/shop/shop_registry.h"

#include <map>

#include "core/flags/flags.h"
#include "core/rooms.h"
#include "core/screen/fader.h"
#include "platform/platform.h"

namespace {

struct Shops : std::map<int, shop_record> {};

shop_record record_of(int number) {
  // An unknown number gives an empty record, so the getters need no check of their own.
  return Shop_IsExists(number) ? registry<Shops>().at(number) : shop_record{};
}

}  // namespace

void Shop_Init() { registry<Shops>().clear(); }

bool Shop_Uninit() {
  registry<Shops>().clear();
  return true;
}

bool Shop_Set(int number, const shop_record& record) {
  if (number < 0) return false;
  // Setting a number again replaces its record.
  registry<Shops>()[number] = record;
  return true;
}

bool Shop_IsExists(int number) { return registry<Shops>().contains(number); }

ClassRef Shop_GetHost(int number) { return record_of(number).host; }
Sprite Shop_GetBackground(int number) { return record_of(number).background; }
Sound Shop_GetBGM(int number) { return record_of(number).bgm; }

bool Shop_Start(int number) {
  if (!Shop_IsExists(number)) return false;
  Flag_Set(TempFlag::shop, number);
  // Noted before the room changes, while the current room is still the one to come back to.
  Flag_SetRoom(TempFlag::shop_return_room, scene().room());
  scene().set_room_persistent(true);
  return scene().go_to(room_shop);
}

void Shop_End() {
  // If the room does not change, the fader is left alone; otherwise the old room fades in from
  // opaque.
  if (!scene().go_to(Flag_GetRoom(TempFlag::shop_return_room))) return;
  the<fader>().alpha = 1;
  Fader_Fade(current_alpha, 0, 20);
}
