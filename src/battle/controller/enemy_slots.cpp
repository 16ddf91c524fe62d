/*
 * Keeps the battle's slot array in step with the slot number each enemy carries, and answers
 * questions about a slot's data. Getters mostly go through read and setters through write; both
 * ask occupied first, so a slot without an enemy gives a default value and refuses data. Placing
 * an enemy clears the target slot, fills it through seat and then raises the placed event. The two
 * conversions near the end translate between slots and menu rows.
 */
#include "battle/controller/enemy_slots.h"

#include "battle/controller/battle.h"
#include "core/family.h"
#include "platform/base/number.h"

namespace {

constexpr double slot_spacing = 160;

/// Null unless a living enemy stands there.
EnemySlot* occupied(int slot) {
  if (!Battle_IsEnemySlotValid(slot)) return nullptr;
  EnemySlot& place = the<battle>()._enemy[slot];
  return place.enemy ? &place : nullptr;
}

template <class Field>
Field read(int slot, Field EnemySlot::*field) {
  const EnemySlot* place = occupied(slot);
  return place ? place->*field : Field{};
}

// Field is fixed by the member pointer, which is what lets Battle_SetEnemyCenterPos pass a bare
// {x, y}. False means that nothing was stored.
template <class Field>
bool write(int slot, Field EnemySlot::*field, Field value) {
  EnemySlot* place = occupied(slot);
  if (place) place->*field = std::move(value);
  return place != nullptr;
}

void seat(battle_enemy& enemy, int slot, Vec2 center) {
  EnemySlot& place = the<battle>()._enemy[slot];
  place.enemy = enemy;
  place.center = center;
  enemy._enemy_slot = slot;
  // Raised last, so a handler already finds the enemy in its slot and can fill in the slot's data.
  Battle_CallEnemyEvent(EnemyEvent::placed, slot);
}

int enemies_below(int slot) {
  int count = 0;
  for (int lower = 0; lower < slot; ++lower) count += occupied(lower) ? 1 : 0;
  return count;
}

}  // namespace

bool Battle_IsEnemySlotValid(int slot) { return is_index(slot, enemy_slot_count); }
bool Battle_IsEnemyValid(ClassRef type) { return is_in_family<battle_enemy>(type); }

bool Battle_IsEnemyValid(const Instance& instance) {
  return instance.exists() && instance.is<battle_enemy>();
}

bool Battle_SetEnemy(ClassRef type, int slot) {
  if (!Battle_IsEnemyValid(type) || !Battle_RemoveEnemy(slot)) return false;
  // Slots 0, 1 and 2 come out at x 160, 320 and 480. The enemy stands at y 240, while its centre
  // is set to y 160.
  const double x = slot_spacing * (slot + 1);
  seat(*create(*type, x, 240, battle_enemy::default_depth).as<battle_enemy>(), slot, {x, 160});
  return true;
}

bool Battle_SetEnemy(Instance& enemy, int slot) {
  if (!Battle_IsEnemyValid(enemy) || !Battle_RemoveEnemy(slot)) return false;
  // Frees any other slot that still holds this enemy, so it does not stand in two. This has to
  // come before seat, or the loop would find the new place and empty it too.
  for (int other = 0; other < enemy_slot_count; ++other) {
    if (Battle_GetEnemy(other).get() == &enemy) Battle_RemoveEnemy(other);
  }
  seat(*enemy.as<battle_enemy>(), slot, {});
  return true;
}

bool Battle_RemoveEnemy(int slot) {
  if (!any<battle>() || !Battle_IsEnemySlotValid(slot)) return false;
  EnemySlot& place = the<battle>()._enemy[slot];
  place.enemy->_enemy_slot = -1;
  // Wipes the name, defence, actions and the rest as well, so the next enemy inherits nothing.
  place = {};
  return true;
}

Ref<battle_enemy> Battle_GetEnemy(int slot) { return read(slot, &EnemySlot::enemy); }
int Battle_GetEnemyNumber() { return enemies_below(enemy_slot_count); }

bool Battle_CallEnemyEvent(EnemyEvent event, int slot) {
  if (!any<battle>() || (slot != every_enemy && !Battle_IsEnemySlotValid(slot))) return false;
  // Each slot is looked up again when its turn comes, so an enemy that an earlier handler took out
  // is not called. The answer is true even if no enemy was there to hear.
  for (int each = 0; each < enemy_slot_count; ++each) {
    if (slot != every_enemy && slot != each) continue;
    if (const auto enemy = Battle_GetEnemy(each)) enemy->raise(event);
  }
  return true;
}

std::string Battle_GetEnemyName(int slot) { return read(slot, &EnemySlot::name); }
bool Battle_SetEnemyName(int slot, std::string text) {
  return write(slot, &EnemySlot::name, std::move(text));
}

double Battle_GetEnemyDEF(int slot) { return read(slot, &EnemySlot::def); }
bool Battle_SetEnemyDEF(int slot, double defence) { return write(slot, &EnemySlot::def, defence); }

int Battle_GetEnemyActionNumber(int slot) { return read(slot, &EnemySlot::action_number); }
bool Battle_SetEnemyActionNumber(int slot, int count) {
  return count >= 0 && count <= max_enemy_actions && write(slot, &EnemySlot::action_number, count);
}

std::string Battle_GetEnemyActionName(int slot, int option) {
  const EnemySlot* place = occupied(slot);
  return place && is_index(option, max_enemy_actions) ? place->action_names[option] : "";
}

bool Battle_SetEnemyActionName(int slot, int option, std::string text) {
  EnemySlot* place = occupied(slot);
  if (!place || !is_index(option, max_enemy_actions)) return false;
  place->action_names[option] = std::move(text);
  return true;
}

double Battle_GetEnemyCenterPosX(int slot) { return read(slot, &EnemySlot::center).x; }
double Battle_GetEnemyCenterPosY(int slot) { return read(slot, &EnemySlot::center).y; }
bool Battle_SetEnemyCenterPos(int slot, double x, double y) {
  return write(slot, &EnemySlot::center, {x, y});
}

bool Battle_IsEnemySpareable(int slot) { return read(slot, &EnemySlot::spareable); }
bool Battle_SetEnemySpareable(int slot, bool spareable) {
  return write(slot, &EnemySlot::spareable, spareable);
}

int Battle_ConvertEnemySlotToMenuChoiceEnemy(int slot) {
  return occupied(slot) ? enemies_below(slot) : -1;
}

// With enemies in slots 0 and 2, row 1 is slot 2. The occupied test matters: empty slot 1 also has
// one enemy below it and would otherwise be returned first.
int Battle_ConvertMenuChoiceEnemyToEnemySlot(int row) {
  for (int slot = 0; slot < enemy_slot_count; ++slot) {
    if (occupied(slot) && enemies_below(slot) == row) return slot;
  }
  return -1;
}

int Battle_GetRewardExp() { return the<battle>()._reward_exp; }
bool Battle_RewardExp(int amount) {
  return store_in_battle(&battle::_reward_exp, whole_sum(Battle_GetRewardExp(), amount));
}

int Battle_GetRewardGold() { return the<battle>()._reward_gold; }
bool Battle_RewardGold(int amount) {
  return store_in_battle(&battle::_reward_gold, whole_sum(Battle_GetRewardGold(), amount));
}
