/*
 * Changes the player's HP and KR and decides when a battle is lost. A plain heal or hit writes the
 * record at once, while an animated heal only starts tweens on the running battle. Player_HurtKR
 * builds on the plain hit and tests for defeat last, once HP and KR are settled.
 */
#include <algorithm>
#include <cmath>

#include "assets/sounds.h"
#include "core/flags/flags.h"
#include "core/globals.h"
#include "core/player/battle_link.h"
#include "core/player/player.h"
#include "core/rooms.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

namespace {

constexpr int heal_frames = 30;
/// From here on, only every second hit adds KR.
constexpr double heavy_kr = 5;
constexpr double no_death_heal = 92;

double hp_after(double heal) { return std::min(Player_GetHp() + heal, Player_GetHpMax()); }

// The tweens name only their ends, so the fields first take the record's values: healing 15 at 10
// of 20 HP runs `hp` from 10 to 20.
void animate_heal(battle_link& battle, double heal) {
  battle.kr = Player_GetKR();
  battle.heal = heal;
  battle.hp = Player_GetHp();
  Anim_Create(battle, &battle_link::kr, {.curve = cubic_in, .to = 0, .frames = heal_frames});
  Anim_Create(battle, &battle_link::heal, {.to = 0, .frames = heal_frames});
  Anim_Create(battle, &battle_link::hp,
              {.curve = cubic_out, .to = hp_after(heal), .frames = heal_frames});
}

void take_poisoned_hit(double damage) {
  const double hp = Player_GetHp();
  // A hit of 8 at 5 HP takes 4 and leaves 1.
  Player_Hurt(hp > damage ? damage : hp - 1);
  const double kr = Player_GetKR() + damage;
  // The sum is what counts: 4 KR plus 1 is already heavy, and is stored only while `krtime` is
  // false.
  if (kr < heavy_kr || !global().krtime) Player_SetKR(kr);
}

void cheat_death() {
  Player_Heal(no_death_heal);
  audio().play(snd_item_heal);
}

}  // namespace

void Player_Heal(double heal, bool animated) {
  battle_link* const battle = first<battle_link>();
  if (battle && animated) return animate_heal(*battle, heal);
  if (battle) Player_SetKR(0);
  Player_SetHp(hp_after(heal));
}

void Player_Hurt(double damage) {
  if (damage < 0) return Player_Heal(-damage);
  Player_SetHp(std::max(Player_GetHp() - damage, 0.0));
  global().damaged += damage;
}

void Player_HurtKR(double damage) {
  if (Player_GetHp() > 1) {
    take_poisoned_hit(damage);
  } else {
    Player_SetKR(Player_GetKR() - damage);
  }
  if (nearly_equal(Player_GetHp(), 1) && Player_GetKR() <= 0) {
    global().inf_hp ? cheat_death() : Player_LoseBattle(the<battle_link>().soul_position());
  }
  audio().play(snd_hurt);
  global().krtime = !global().krtime;
}

void Player_LoseBattle(Vec2 soul) {
  Flag_Set(TempFlag::gameover_soul_x, soul.x);
  Flag_Set(TempFlag::gameover_soul_y, soul.y);
  scene().go_to(room_gameover);
}

double Player_CalculateDamage(double damage) {
  // Each 10 HP above 20, or part of them, adds 1. At 45 HP and 10 DEF, a hit of 5 takes 5 + 3 - 2
  // = 6.
  const double for_high_hp = std::max(std::ceil((Player_GetHp() - 20) / 10), 0.0);
  return std::max(std::round(damage + for_high_hp - Player_GetDefTotal() / 5), 1.0);
}
