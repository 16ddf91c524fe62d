/*
 * Shows where the chosen item stands in the whole list. On creation everything unfolds from the
 * centre by tweens; the first alarm then hands the arrows over to the step, which places them from
 * the item count plus a repeating bob. Until that handover the step must leave the arrows alone.
 * The bar removes itself when the item menu closes, and its companion dots follow.
 */
#include "battle/widgets/battle_menu_item_scrollbar.h"

#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/controller/battle.h"
#include "battle/controller/item_list.h"
#include "core/inventory/inventory.h"
#include "core/tween/tween.h"

DEFINE_CLASS(battle_menu_item_scrollbar, alpha, spread, yy1, yy2, yd, _arrow, moveable);
DEFINE_CLASS(battle_menu_item_dot);

namespace {

constexpr double dot_spacing = 10;
constexpr int dot_frame = 0;
constexpr int marker_frame = 1;

}  // namespace

double battle_menu_item_scrollbar::dot_y(int index) const {
  // Integer division: with 8 items, index 0 lies 40 above the centre, index 4 on it and index 7
  // lies 30 below.
  const int dots_above_center = Item_GetNumber() / 2;
  return y + dot_spacing * (index - dots_above_center);
}

void battle_menu_item_scrollbar::on_create() {
  const battle_board& board = the<battle_board>();
  depth = -700;
  move_to({board.x + board.right - 16, board.y});
  yy1 = y - dot_spacing;
  yy2 = y + dot_spacing;
  yd = y;

  const auto unfold = [this](double Self::*field, double target) {
    Anim_Create(*this, field, {.curve = cubic_out, .to = target, .frames = 20});
  };
  unfold(&Self::alpha, 1);
  unfold(&Self::spread, 1);
  unfold(&Self::yy1, dot_y(-1));
  unfold(&Self::yy2, dot_y(Item_GetNumber()));
  // One frame after the 20-frame tweens, so they are done before the step starts writing the
  // arrows' places.
  set_alarm(bob, 21);
}

void battle_menu_item_scrollbar::on_alarm(int /*alarm*/) {
  Anim_Create(*this, &Self::_arrow, {.curve = sine_out, .from = 0, .to = 5, .frames = 25});
  // Out for 25 frames, a rest of 5, and back by frame 55, which leaves 5 still frames before the
  // alarm repeats at 60.
  Anim_Create(*this, &Self::_arrow,
              {.curve = sine_out, .from = 5, .to = 0, .frames = 25, .delay = 30});
  moveable = true;
  set_alarm(bob, 60);
}

void battle_menu_item_scrollbar::on_step() {
  if (Battle_GetMenu() != BattleMenu::item) return destroy();
  // Requested anew every step, so that the target follows both the choice and a changed item
  // count.
  Anim_Create(*this, &Self::yd,
              {.curve = cubic_out, .to = dot_y(Battle_GetMenuChoiceItem()), .frames = 15});
  if (moveable) {
    yy1 = dot_y(-1) - _arrow;
    yy2 = dot_y(Item_GetNumber()) + _arrow;
  }
}

void battle_menu_item_scrollbar::on_draw() {
  const Sprite dot = spr_battle_menu_item_scrollbar_dot;
  const Sprite arrow = spr_battle_menu_item_scrollbar_arrow;
  const int count = Item_GetNumber();
  const int first_in_view = the<battle>()._menu_choice_item_first;

  draw::sprite(dot, marker_frame, {.x = x, .y = yd, .alpha = alpha});
  if (first_in_view > 0) draw::sprite(arrow, 0, {.x = x, .y = yy1, .alpha = alpha});
  if (first_in_view + item_lines_in_view < count) {
    draw::sprite(arrow, 0, {.x = x, .y = yy2, .scale_y = -1, .alpha = alpha});
  }
  for (int index = 0; index < count; ++index) {
    // At a spread of 0 every dot lies on the centre, and at 1 on its own place.
    draw::sprite(dot, dot_frame, {.x = x, .y = std::lerp(y, dot_y(index), spread)});
  }
}

void battle_menu_item_dot::on_create() {
  depth = -500;
  image = spr_battle_menu_item_dot;
}

void battle_menu_item_dot::on_step() {
  if (!any<battle_menu_item_scrollbar>()) destroy();
}

void battle_menu_item_dot::on_draw() { draw_in_arena(*this); }
