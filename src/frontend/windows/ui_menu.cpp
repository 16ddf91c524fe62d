/*
 * Draws the overworld menu in two ways. ui_menu moves the side texts themselves and passes the
 * slide to the command heart, then shows its surfaces in place. ui_menu_1 draws its texts and
 * hearts at rest and shifts whole surfaces by the slide when it composes them on the shared one.
 */
#include "frontend/windows/ui_menu.h"

#include "core/globals.h"
#include "frontend/overworld/char_player.h"
#include "platform/graphics/draw_state.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(ui_menu);
DEFINE_CLASS(ui_menu_1);

void ui_menu::on_create() {
  Parent::on_create();
  the<char_player>()._moveable_menu = false;
  _sliding_texts = write_side_texts();
  // Places the texts before their first drawing, so they don't appear at their resting place
  // first.
  slide_texts();
}

void ui_menu::on_step() {
  Parent::on_step();
  slide_texts();
}

void ui_menu::slide_texts() const {
  // Counts from the start position, not the current one, so the slide can't add up: a start of 100
  // and a slide of -30 give 70 at every step.
  for (const auto& text : _sliding_texts) text->x = text->start_position.x + slide();
}

void ui_menu::on_draw_gui() {
  {
    const draw::Into sheet(_boxes);
    draw_boxes();
  }
  {
    const draw::Into sheet(_surface);
    draw_command_heart(slide());
    draw_panel_heart();
  }
  _boxes.show_strip(0, game_size.width);
  _surface.show_strip(0, contents_edge());
}

void ui_menu_1::on_create() {
  // Set first, so that the habits are in place when the parent's on_create runs.
  _habits = {.waits_for_dialog = false,
             .cancels_while_sliding = true,
             .offset_after_operation = 2 * hidden_offset};
  Parent::on_create();
  write_side_texts();
}

bool ui_menu_1::is_classic() const { return global().classic_ui; }

void ui_menu_1::on_draw_gui() {
  {
    const draw::Into hearts(_surface_hearts);
    // No slide here, because compose shifts the whole surface of hearts; adding it twice would
    // move the heart too far.
    draw_command_heart(0);
    draw_panel_heart();
  }
  compose();
  draw::surface(global().surface_gui);
}

void ui_menu_1::compose() const {
  const draw::Into shared(global().surface_gui);
  // Clears to full transparency, or the last frame's boxes would show through as the menu slides.
  draw::clear(Color::black, 0);
  draw_boxes(slide());
  _surface.show_strip(0, contents_edge(), slide());
  _surface_hearts.show_strip(0, contents_edge(), slide());
}
