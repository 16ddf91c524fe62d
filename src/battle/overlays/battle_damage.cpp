/*
 * Shows a hit's number or word for a short time, with an HP bar beneath a number. Creation hides
 * it for one frame and starts the fade, then hop reads the creator's fields and launches it; the
 * step lands it, and a second alarm removes it.
 */
#include "battle/overlays/battle_damage.h"

#include <string>

#include "assets/sprites.h"
#include "battle/widgets/hp_bar.h"
#include "core/tween/tween.h"

DEFINE_CLASS(battle_damage, damage, color, display_time, bar_visible, bar_width, bar_hp_max,
             bar_hp_original, bar_hp_target, bar_duration, bar_hp, yscale, alpha);

void battle_damage::on_create() {
  depth = -300;
  visible = false;
  // The delay of 30 and the 25 frames end at 55, inside the default display time of 60.
  const Tween fade{.curve = cubic_in, .from = 1, .to = 0, .frames = 25, .delay = 30};
  Anim_Create(*this, &battle_damage::alpha, fade);
  Anim_Create(*this, &battle_damage::yscale, fade);
  set_alarm(appear, 1);
}

void battle_damage::on_alarm(int alarm) {
  if (alarm == appear) hop();
  if (alarm == vanish) destroy();
}

void battle_damage::hop() {
  visible = true;
  bar_hp = bar_hp_original;
  Anim_Create(*this, &battle_damage::bar_hp, {.to = bar_hp_target, .frames = bar_duration});
  // Rises about 14 pixels and is back after some 21 frames.
  vspeed = -8.0 / 3;
  gravity = 0.25;
  // A display time below 0 counts as 0 and still sets an alarm of 1.
  set_alarm(vanish, std::max(display_time, 0) + 1);
}

void battle_damage::on_step() {
  if (y <= start_position.y) return;
  y = start_position.y;
  speed = 0;
  gravity = 0;
}

void battle_damage::on_draw() {
  if (bar_visible && damage > 0) draw_bar();
  if (damage >= 0) return draw_digits();
  draw::sprite(
      damage == block ? spr_battle_damage_block : spr_battle_damage_miss, 0,
      {.x = start_position.x, .y = y, .scale_y = yscale, .tint = Color::grey, .alpha = alpha});
}

void battle_damage::draw_bar() const {
  const Rect area =
      Rect::sized(start_position.x - bar_width / 2, start_position.y + 18, bar_width, 13 * yscale);
  HpBar{area, bar_hp, bar_hp_max, rgb(64, 64, 64), alpha}.draw();
}

void battle_damage::draw_digits() const {
  const std::string digits = std::to_string(damage);
  const int advance = spr_battle_damage->width + 1;
  // Centred, to a whole pixel.
  const int lead = static_cast<int>(digits.size() - 1) * advance / 2;
  // Three digits start one advance to the left, which puts the middle one on x.
  Pose pose{.x = x - lead, .y = y, .scale_y = yscale, .tint = color, .alpha = alpha};
  for (const char digit : digits) {
    draw::sprite(spr_battle_damage, digit - '0', pose);
    pose.x += advance;
  }
}
