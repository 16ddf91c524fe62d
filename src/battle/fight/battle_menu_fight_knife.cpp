/*
 * Lets the player aim an attack by stopping a mark that a tween carries across the panel. A
 * confirm press or the end of the path settles the damage through end_aim, which also shuts the
 * input. The later callbacks show the slash on the enemy and fold the panel away, with an alarm to
 * destroy it.
 */
#include "battle/fight/battle_menu_fight_knife.h"

#include <algorithm>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/controller/enemy_slots.h"
#include "battle/controller/fight_sequence.h"
#include "battle/controller/menus.h"
#include "core/input/actions.h"
#include "core/player/player.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_menu_fight_knife, _dir, _input_acceptable, _aim_x, _aim_image, _perfect,
             p_alpha, p_scale);
DEFINE_CLASS(battle_menu_fight_anim_knife);

namespace {

using Sweep = battle_menu_fight_knife::Sweep;

constexpr double perfect_distance = 10;
constexpr int closing_frames = 30;

struct AimPath {
  double from;
  double to;
};

/// Each end lies just out of sight.
AimPath aim_path(Sweep sweep) {
  const battle_board& board = the<battle_board>();
  // With the board at 320, reaching 280 to either side, and a mark 20 wide, the path runs between
  // 30 and 610.
  const double margin = spr_battle_menu_fight_aim->width / 2.0;
  const double left = board.x - board.left - margin;
  const double right = board.x + board.right + margin;
  return sweep == Sweep::leftward ? AimPath{right, left} : AimPath{left, right};
}

}  // namespace

void battle_menu_fight_knife::on_create() {
  // The parent moves the panel onto the board first, and aim_distance measures from the x set
  // there.
  Parent::on_create();
  image = spr_battle_menu_fight_bg;
  image_scale_x = 1.2;

  _dir = rng().choose({Sweep::leftward, Sweep::rightward});
  const AimPath path = aim_path(_dir);
  _aim_x = path.from;
  Anim_Create(*this, &Self::_aim_x, {.to = path.to, .frames = 90});
}

void battle_menu_fight_knife::on_step() {
  if (!_input_acceptable) return;
  // Tested before the key, so a press in the very frame in which the mark arrives is still a miss.
  if (has_aim_run_out()) {
    end_aim(fight_missed);
  } else if (Input_IsPressed(InputAction::confirm)) {
    strike();
  }
}

bool battle_menu_fight_knife::has_aim_run_out() const {
  const double end = aim_path(_dir).to;
  return _dir == Sweep::leftward ? _aim_x <= end : _aim_x >= end;
}

void battle_menu_fight_knife::strike() {
  // The mark must stand still first: the damage and the yellow flash both depend on where it
  // stopped.
  Anim_Destroy(*this, &Self::_aim_x);
  set_alarm(blink, 1);

  _perfect = aim_distance() <= perfect_distance;
  if (_perfect) {
    Anim_Create(*this, &Self::p_alpha, {.curve = cubic_out, .to = 0, .frames = 30, .delay = 5});
    Anim_Create(*this, &Self::p_scale, {.curve = cubic_out, .to = 2, .frames = 35, .delay = 5});
  }

  // These times go in before end_aim, which ends the aiming stage.
  Battle_SetMenuFightAnimTime(50);
  Battle_SetMenuFightDamageTime(45);
  end_aim(roll_damage());
}

int battle_menu_fight_knife::roll_damage() const {
  const double raw =
      Player_GetAtkTotal() - Battle_GetEnemyDEF(chosen_enemy_slot()) + rng().real(0, 2);
  const double reach = spr_battle_menu_fight_bg->width / 2.0;
  // A raw value of 16 and a mark 50 off, with a reach of 250, give 16 * 1.6 = 25.6, so 26; a
  // perfect hit gives 35. The panel is drawn wider than this reach, so the factor can fall below 0
  // near its edges, and the hit then counts as 1.
  const double factor = _perfect ? 2.2 : 2 * (1 - aim_distance() / reach);
  // Two wrongs, a weak arm and a wild aim, must not multiply into a strong hit.
  return std::max(round_to_int(std::max(raw, 0.0) * factor), 1);
}

void battle_menu_fight_knife::end_aim(int damage) {
  // Closed before the result is reported, so one panel cannot report two.
  _input_acceptable = false;
  Battle_SetMenuFightDamage(damage);
  Battle_EndMenuFightAim();
}

void battle_menu_fight_knife::on_alarm(int alarm) {
  if (alarm == vanish) return destroy();
  _aim_image = 1 - _aim_image;
  // The alarm sets itself again, so the mark keeps swapping its two images until the panel is
  // gone.
  set_alarm(blink, 5);
}

void battle_menu_fight_knife::on_attack_began() {
  // A miss leaves the enemy without a slash.
  if (Battle_GetMenuFightDamage() == fight_missed) return;
  const int slot = chosen_enemy_slot();
  create<battle_menu_fight_anim_knife>(Battle_GetEnemyCenterPosX(slot),
                                       Battle_GetEnemyCenterPosY(slot));
}

void battle_menu_fight_knife::on_menu_ended() {
  Anim_Create(*this, &Instance::image_scale_x, {.to = 0, .frames = closing_frames});
  Anim_Create(*this, &Instance::image_alpha, {.to = 0, .frames = closing_frames});
  // As long as both tweens, so the panel is destroyed when it has shrunk and faded to nothing.
  set_alarm(vanish, closing_frames);
}

void battle_menu_fight_knife::on_draw() {
  const draw::Into arena(Battle_GetBoardSurface());
  draw_self();
  // Exactly 1 until the closing fade starts, so the mark disappears at once while the panel is
  // still folding.
  if (image_alpha == 1) draw::sprite(spr_battle_menu_fight_aim, _aim_image, {_aim_x, y});
  if (_perfect) {
    draw::sprite(spr_battle_menu_fight_aim, 0,
                 {_aim_x, y, p_scale, p_scale, 0, Color::yellow, p_alpha});
  }
}

// Plays a single time, as the end of its animation destroys it.
void battle_menu_fight_anim_knife::on_create() {
  depth = -300;
  image = spr_battle_menu_fight_anim_knife;
  audio().play(snd_slice);
}
