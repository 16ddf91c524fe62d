/*
 * Sends bones across the menu in the later turns, on two alarms that set themselves again. One
 * drives a single bone back and forth over the lists, the other makes fresh bones for two buttons
 * at a time, alternating between the pairs. The instance lasts for one menu, until withdraw is
 * called.
 */
#include "boss/menu/battle_turn_menu.h"

#include "battle/controller/states.h"
#include "battle/widgets/battle_button.h"
#include "boss/bullets/makers.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(battle_turn_menu, _menu);

namespace {

// The turns whose menus have each kind of bone.
constexpr int first_with_list_bone = 7;
constexpr int first_with_button_bones = 8;
constexpr int last_disturbed = 10;

constexpr double bone_length = 30;
constexpr Vec2 list_bone_hideout{-8, 283};

// Both ends count: lists are swept in turns 7 to 10, buttons in turns 8 to 10.
bool is_turn_from(int first) {
  return Battle_GetTurnNumber() >= first && Battle_GetTurnNumber() <= last_disturbed;
}

/// It fades in right of the button, winds up, crosses the soul's resting place and fades out.
void sweep_button(const battle_button& button) {
  // The tweens are queued together, so the later ones state where the earlier ones end. For a
  // button at 100 the bone goes from 210 to 230, then to 80, and ends at 100 as its 100 frames run
  // out.
  const double x = button.x + 110;
  auto& bone =
      Battle_MakeBoneV({.x = x, .y = 454, .length = bone_length, .out = true, .duration = 100});
  bone.menu_hurt = true;
  bone.image_alpha = 0;
  Anim_Create(bone, &Instance::image_alpha, {.curve = sine_in, .to = 1, .frames = 20});
  Anim_Create(bone, &Instance::image_alpha,
              {.curve = sine_in, .from = 1, .to = 0, .frames = 20, .delay = 80});
  Anim_Create(bone, &Instance::x, {.curve = quad_out, .change = 20, .frames = 20});
  Anim_Create(bone, &Instance::x,
              {.curve = quad_in_out, .from = x + 20, .change = -150, .frames = 60, .delay = 20});
  Anim_Create(bone, &Instance::x,
              {.curve = quad_in, .from = x - 130, .change = 20, .frames = 20, .delay = 80});
}

}  // namespace

bool battle_turn_menu::is_due() { return is_turn_from(first_with_list_bone); }

void battle_turn_menu::on_create() {
  if (is_turn_from(first_with_list_bone)) set_alarm(list_bone, 1);
  if (is_turn_from(first_with_button_bones)) set_alarm(button_bones, 60);
}

void battle_turn_menu::withdraw() {
  bone1->auto_destroy = true;
  destroy();
}

void battle_turn_menu::on_alarm(int alarm) {
  if (alarm == list_bone) sweep_lists();
  if (alarm == button_bones) sweep_buttons();
}

// The bone goes from -8 to 92 and back in 50 frames each way, and the alarm at 100 starts the next
// round from the same place.
void battle_turn_menu::sweep_lists() {
  const auto [x, y] = list_bone_hideout;
  if (!any<battle_bullet_bone>()) {
    bone1 = Battle_MakeBone({.x = x, .y = y, .length = bone_length, .out = true, .angle = 90});
    bone1->menu_hurt = true;
  }
  Anim_Create(bone1, &Instance::x, {.curve = cubic_out, .from = x, .to = x + 100, .frames = 50});
  Anim_Create(bone1, &Instance::x,
              {.curve = cubic_in, .from = x + 100, .to = x, .frames = 50, .delay = 50});
  set_alarm(list_bone, 100);
}

void battle_turn_menu::sweep_buttons() {
  if (_menu == ButtonPair::fight_and_item) {
    sweep_button(the<battle_button_fight>());
    sweep_button(the<battle_button_item>());
    _menu = ButtonPair::act_and_mercy;
  } else {
    sweep_button(the<battle_button_act>());
    sweep_button(the<battle_button_mercy>());
    _menu = ButtonPair::fight_and_item;
  }
  // Shorter than a bone's 100 frames, so the next pair fades in while the last one fades out.
  set_alarm(button_bones, 80);
}
