/*
 * Keeps a bone's picture in step with its fields and decides what touching it does. Length, layer
 * and tint are applied again every frame, so a turn may change them in flight. Contact is ruled by
 * the colour, by whether the bone crosses the menu, and by whether an attack is under way.
 */
#include "boss/bullets/battle_bullet_bone.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/fight/battle_menu_fight.h"
#include "core/input/actions.h"
#include "core/player/player.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_bullet_bone, length, out, point, duration, auto_destroy, menu_hurt, special);

namespace {

void sting() {
  // On the last hit point the cost falls on KR. With none left, just the sound remains.
  if (Player_GetHp() > 1) {
    Player_Hurt(1);
  } else if (Player_GetKR() > 0) {
    Player_SetKR(Player_GetKR() - 1);
  }
  audio().play(snd_hurt);
}

}  // namespace

bool hurts_now(BulletType type) {
  switch (type) {
    case BulletType::blue: return Input_IsAnyDirectionHeld();
    case BulletType::orange: return !Input_IsAnyDirectionHeld();
    case BulletType::green: return false;
    default: return true;
  }
}

void battle_bullet_bone::on_create() {
  Parent::on_create();
  image = spr_bone;
  image_speed = 0;
}

void battle_bullet_bone::on_alarm(int alarm) {
  if (alarm == expire) return destroy();
  Parent::on_alarm(alarm);
  // The inherited alarm has to come first, since the lifetime counts from it and not from
  // creation.
  set_alarm(expire, duration);
}

void battle_bullet_bone::on_outside_room() {
  if (auto_destroy) destroy();
}

void battle_bullet_bone::on_pre_draw() {
  Parent::on_pre_draw();
  image = point ? spr_bone_1 : spr_bone;
  // The default length of 20 is drawn 30 pixels long.
  image_scale_x = (length + knobs) / image->width;
  // Any later, and the bone would spend a frame on the wrong side of the arena, unseen.
  depth = out ? outside_bullet_depth : bullet_depth;
}

void battle_bullet_bone::on_draw() {
  image_tint = bullet_tint(type);
  out ? draw_self() : draw_in_arena(*this);
}

void battle_bullet_bone::on_hit(battle_soul& /*soul*/) {
  // During the player's attack a touch neither hurts nor heals, yet a disposable bone is still
  // used up.
  if (!any<battle_menu_fight>()) {
    if (type == BulletType::green) {
      Player_Heal(1);
    } else if (type == BulletType::white && menu_hurt) {
      sting();
    } else if (hurts_now(type)) {
      Player_HurtKR();
    }
  }
  if (disposable) destroy();
}
