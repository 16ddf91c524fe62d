/*
 * Draws the backdrop from the shop's current fields: background, then keeper, then, in the buy
 * state only, the description panel. The panel is a white rectangle with a smaller black one on
 * top, which leaves a white edge.
 */
#include "frontend/shop/shop_ui_deeperpart.h"

#include "frontend/shop/shop.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(shop_ui_deeperpart);

void shop_ui_deeperpart::on_draw() {
  using namespace shop_layout;
  const shop& screen = the<shop>();
  draw::sprite(screen._background, 0, {});
  draw::sprite(screen._host->host_sprite, 0, {.x = 160, .y = 118});
  if (screen._state != ShopState::buy) return;

  const double top = screen.buy_info_inst_y;
  draw::rectangle({buy_info_x, top, border_x2 + 1, top + 81}, Color::white);
  draw::rectangle(
      {buy_info_x + border_width + 1, top + border_width, border_x2 + 1 - border_width, top + 77},
      Color::black);
}
