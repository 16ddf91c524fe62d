/*
 * Draws the status line afresh each frame from the player's current HP and KR, so nothing has to
 * tell it of a change. All its parts are laid out from one corner, and those to the right of the
 * bar shift with the maximum HP. The separate flash works out the KR label's place with the same
 * helper, so the two line up while the status line stays at home.
 */
#include "battle/widgets/battle_ui.h"

#include <string>

#include "assets/fonts.h"
#include "assets/sprites.h"
#include "core/player/player.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_ui, kr, kr_move, hp_color);
DEFINE_CLASS(battle_ui_effect);

namespace {

constexpr Vec2 home{30, 401};
constexpr double bar_start = 245;
constexpr double pixels_per_hp = 1.25;

// Both from the status line's corner.
double bar_end() { return bar_start + Player_GetHpMax() * pixels_per_hp; }
// A maximum of 92 HP ends the bar at 245 + 115 = 360, which puts the label at 385.
Vec2 kr_label_offset() { return {bar_end() + 25, 9}; }

void write(std::string_view text, Vec2 at, Color color, double alpha = 1) {
  draw::text(font_battle_hud, text, at, {.colors = all_corners(color), .alpha = alpha});
}

std::string whole(double number) { return std::to_string(round_to_int(number)); }

}  // namespace

void battle_ui::on_create() {
  depth = -300;
  move_to(home);
}

void battle_ui::on_draw() {
  draw_name();
  draw_health();
  // Set after the drawing, so the label and numbers take on a new colour one frame after the KR
  // changes.
  hp_color = Player_GetKR() > 0 ? Color::magenta : Color::white;
}

void battle_ui::draw_name() const {
  // The name that the player chose haunts the traveller's own.
  write(Player_GetName(), {x + 8, y - 8}, Color::red, 0.6);
  write("Orlen   LV " + std::to_string(Player_GetLv()), position(), Color::white);
}

void battle_ui::draw_health() const {
  const auto draw_bar = [this](double from_hp, double points, Color color) {
    if (points <= 0) return;
    draw::rectangle(
        Rect::sized(x + bar_start + from_hp * pixels_per_hp, y - 1, points * pixels_per_hp, 21),
        color);
  };
  const double hp = Player_GetHp();
  const double poison = Player_GetKR();

  draw::sprite(spr_battle_ui_hp, 0, {x + 214, y + 4});
  // The order matters: the red full bar lies beneath, and what it still shows is the HP lost.
  draw_bar(0, Player_GetHpMax(), rgb(192, 0, 0));
  draw_bar(0, hp, Color::yellow);
  // KR continues where HP ends: 40 HP and 10 KR give 50 yellow pixels, then 12.5 magenta ones. The
  // number below is their sum, 50.
  draw_bar(hp, poison, Color::magenta);
  if (kr) {
    const Vec2 label = position() + kr_label_offset();
    draw::sprite(spr_battle_ui_kr, 0, {.x = label.x, .y = label.y, .tint = hp_color});
  }
  write(whole(hp + poison) + " / " + whole(Player_GetHpMax()), {x + bar_end() + kr_move, y},
        hp_color);
}

void battle_ui_effect::on_create() {
  image = spr_battle_ui_effect;
  // The status line must already exist here.
  depth = the<battle_ui>().depth - 1;
  move_to(home + kr_label_offset());

  Anim_Create(*this, &Instance::image_alpha, {.curve = sine_in, .to = 0, .frames = 20});
  const Tween swell{.curve = quad_out, .to = 1.5, .frames = 30};
  Anim_Create(*this, &Instance::image_scale_x, swell);
  Anim_Create(*this, &Instance::image_scale_y, swell);
  // The fade is over by frame 20, so the last ten frames of swelling go unseen.
  set_alarm(vanish, 30);
}

void battle_ui_effect::on_alarm(int /*alarm*/) { destroy(); }
