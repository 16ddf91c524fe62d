/*
 * Speaks one line through a `text_typer` of its own, and goes when that typer does.
 */
#include "frontend/shop/shop_dialog_typer.h"

#include "core/input/actions.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(shop_dialog_typer, text_offset_x, text_offset_y, fast);

void shop_dialog_typer::on_create() {
  depth = -700;
  visible = false;
  _inst = create<text_typer>(x, y);
  // The maker can set `text` only after `create` has returned, so the typing waits for the alarm.
  set_alarm(start_typing, 1);
}

void shop_dialog_typer::on_alarm(int /*start_typing*/) {
  visible = true;
  _inst->text = "{scale 2}{voice 0}{speed 2}{space_y 2}{shadow true}{gui true}{depth -200}" + text +
                "{pause}{end}";
}

void shop_dialog_typer::on_step() {
  _inst->move_to({x + text_offset_x, y + text_offset_y});
  if (!_inst || (fast && Input_IsPressed(InputAction::confirm))) destroy();
}
