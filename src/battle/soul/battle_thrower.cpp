/*
 * Turns a slam request into a delayed throw and settles what the landing costs. The four free
 * functions arm an alarm on each thrower; the alarm number then picks the gravity for the soul and
 * for the enemy's callback.
 */
#include "battle/soul/battle_thrower.h"

#include <algorithm>

#include "core/player/player.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_thrower, impact_damage, impact_die);

namespace {

constexpr int wind_up_frames = 6;

enum Alarm { throw_down, throw_up, throw_left, throw_right };
// Indexed by `Alarm`, so both lists must keep the same order.
constexpr Gravity throw_of_alarm[] = {Gravity::down, Gravity::up, Gravity::left, Gravity::right};

void wind_up(Alarm alarm) {
  for (auto& thrower : all<battle_thrower>()) thrower.set_alarm(alarm, wind_up_frames);
}

bool is_on_last_hp() { return nearly_equal(Player_GetHp(), 1); }

}  // namespace

void battle_thrower::on_alarm(int alarm) {
  BlueSoulControl(throw_of_alarm[alarm]);
  if (on_throw) on_throw(throw_of_alarm[alarm]);
}

void battle_thrower::on_step() {
  // The zero stays until something sets `impact_damage` again.
  if (is_on_last_hp() && Player_GetKR() <= 0 && !impact_die) impact_damage = 0;
}

void battle_thrower::hurt_on_impact() const {
  if (is_on_last_hp()) return Player_SetKR(std::max(Player_GetKR() - impact_damage, 0.0));
  // With 5 HP and a damage of 10, a landing that may not kill costs min(10, 4) = 4.
  const double survivable = std::max(Player_GetHp() - 1, 0.0);
  Player_Hurt(impact_die ? impact_damage : std::min(impact_damage, survivable));
}

void Battle_SlamDown() { wind_up(throw_down); }
void Battle_SlamUp() { wind_up(throw_up); }
void Battle_SlamLeft() { wind_up(throw_left); }
void Battle_SlamRight() { wind_up(throw_right); }
