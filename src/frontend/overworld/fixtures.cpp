/*
 * Gives the standing figures their pictures and their answers. The `image` is set before the
 * parent's `on_create`, which copies it into the looks, and changes to those looks come after it.
 */
#include "frontend/overworld/fixtures.h"

#include "assets/sprites.h"
#include "frontend/overworld/char_player.h"
#include "frontend/windows/ui_box.h"
#include "frontend/windows/ui_dialog.h"
#include "platform/scene/instances.h"
#include "text/dialog_queue.h"

DEFINE_CLASS(char_sign);
DEFINE_CLASS(char_save);
DEFINE_CLASS(char_box, interact, open);

namespace {
constexpr char out_of_service[] = "{voice 1}* 维护中，暂时无法使用";
}

void char_sign::on_create() {
  image = spr_char_sign;
  Parent::on_create();
  // Keeps the parent's `on_interact` from turning the sign towards the player.
  dir_locked = true;
}

void char_sign::on_interact() {
  Parent::on_interact();
  Dialog_Say(text);
}

void char_save::on_create() {
  image = spr_char_save;
  Parent::on_create();
  image_tint = Color::grey;
  for (auto* looks : {&res_idle, &res_move, &res_talk}) {
    for (FigureLook& look : looks->values) look.speed = 1.0 / 3;
  }
}

void char_save::on_interact() { Dialog_Say(out_of_service); }

void char_box::on_create() {
  image = spr_char_box;
  Parent::on_create();
  image_tint = Color::grey;
}

void char_box::on_interact() { Dialog_Say(out_of_service); }

void char_box::on_step() {
  Parent::on_step();
  if (!interact) return;
  if (const ui_dialog* question = first<ui_dialog>()) {
    // Read on each step while the dialog exists, so that `open` still holds the last choice once
    // the dialog is gone.
    open = question->_choose == 0;
    return;
  }
  interact = false;
  if (open) {
    create<ui_box>();
  } else {
    // Only a declined box frees the player here. When the box opens, `moveable` is left as it is.
    the<char_player>().moveable = true;
  }
}
