/*
 * Moves a window's selection by key and its drawn position by tween, and draws the heart.
 */
#include "frontend/windows/cursor.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/input/actions.h"
#include "platform/audio/audio.h"
#include "platform/graphics/draw.h"

void retarget(Instance& owner, double& field, const Tween& tween) {
  // The old tween goes first, or two would write to the same field.
  Anim_Destroy(owner, NumberRef(field));
  Anim_Create(owner, NumberRef(field), tween);
}

bool steer_selection(int& selection, int count, CursorAxis axis) {
  const bool vertical = axis == CursorAxis::vertical;
  // At either end the key fails the range test, so there is no click; with a count of 0 nothing
  // moves at all.
  if (selection > 0 && Input_IsPressed(vertical ? InputAction::up : InputAction::left)) {
    --selection;
  } else if (selection < count - 1 &&
             Input_IsPressed(vertical ? InputAction::down : InputAction::right)) {
    ++selection;
  } else {
    return false;
  }
  audio().play(snd_menu_switch);
  return true;
}

void draw_heart(Vec2 at, double angle, double scale) {
  draw::sprite(spr_battle_soul, 0, {at.x, at.y, scale, scale, angle, Color::red});
}
