/*
 * Lights the command button whose slot the menu has chosen, and seats the soul on it. The slot is
 * the sole link between menu and button: each kind sets its own slot and picture through `become`,
 * and the shared step compares that slot with the menu's choice. The item button also swaps its
 * picture as the inventory fills or empties.
 */
#include "battle/widgets/battle_button.h"

#include "assets/sprites.h"
#include "battle/controller/menus.h"
#include "battle/controller/states.h"
#include "battle/soul/battle_soul.h"
#include "core/inventory/inventory.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_button, _button_slot, alpha);
DEFINE_CLASS(battle_button_fight);
DEFINE_CLASS(battle_button_act);
DEFINE_CLASS(battle_button_item);
DEFINE_CLASS(battle_button_mercy);

namespace {

constexpr int plain_frame = 0;
constexpr int lit_frame = 1;

Sprite item_button_sprite() {
  return Item_GetNumber() > 0 ? spr_battle_button_item : spr_battle_button_item_empty;
}

}  // namespace

bool battle_button::is_chosen() const { return _button_slot == Battle_GetMenuChoiceButton(); }

void battle_button::on_create() {
  depth = -300;
  image_speed = 0;
}

void battle_button::on_step() {
  const BattleMenu menu = Battle_GetMenu();
  const bool lit =
      Battle_GetState() == BattleState::menu && !is_fight_sequence(menu) && is_chosen();
  // The button stays lit in the menus below it, but there the soul is no longer placed here.
  if (lit && menu == BattleMenu::buttons)
    the<battle_soul>().move_to(position() + button_soul_offset);
  image_frame = lit ? lit_frame : plain_frame;
  // The frame number doubles as the target opacity, so the two frames must stay 0 and 1. Lighting
  // up runs 0, 0.2, 0.36 and so on.
  alpha += (image_frame - alpha) * 0.2;
}

void battle_button::on_draw() {
  draw_self();
  draw::sprite(image, lit_frame, {.x = x, .y = y, .alpha = alpha});
}

void battle_button::become(int slot, Sprite sprite) {
  // The qualified name avoids virtual dispatch, which would come back into the derived `on_create`
  // and recurse without end.
  battle_button::on_create();
  _button_slot = slot;
  image = sprite;
}

void battle_button_fight::on_create() { become(0, spr_battle_button_fight); }
void battle_button_act::on_create() { become(1, spr_battle_button_act); }
void battle_button_item::on_create() { become(2, item_button_sprite()); }
void battle_button_mercy::on_create() { become(3, spr_battle_button_mercy); }

void battle_button_item::on_step() {
  Parent::on_step();
  image = item_button_sprite();
}
