/*
 * Draws a speech bubble around a text typer and keeps the two together. Creation makes an empty
 * typer and hides the bubble; one frame later the alarm applies the template and hands over the
 * text. From then on each step moves the typer with the bubble, until the typer is gone or a fast
 * bubble is confirmed.
 */
#include "battle/overlays/battle_dialog_enemy.h"

#include <array>

#include "assets/sprites.h"
#include "core/input/actions.h"
#include "text/text_typer.h"

// Spelt out, because one field goes by a name that no C++ member can have.
const ClassInfo battle_dialog_enemy::info(
    "battle_dialog_enemy", class_detail::parent_of<Self>(), class_detail::construct<Self>,
    class_detail::passes_of<Self>(),
    {FieldInfo{"template", class_detail::locate<Self, &Self::bubble_template>},
     FIELDS_OF_SELF(fast, dir, show_spike, wide_spike, up, down, left, right, text_offset_x,
                    text_offset_y)});

namespace {

enum class Spike { none, narrow, wide };

// With the bubble's point at (100, 100), the first template gives a text area from (100, 80) to
// (290, 165).
struct BubbleShape {
  SpikeSide side;
  Spike spike;
  double up, down, left, right;
};

/// In the order of `BubbleTemplate`.
constexpr std::array<BubbleShape, 5> template_shapes{{
    {SpikeSide::left, Spike::wide, 20, 65, 0, 190},
    {SpikeSide::right, Spike::wide, 20, 65, 190, 0},
    {SpikeSide::left, Spike::narrow, 42, 42, 0, 65},
    {SpikeSide::right, Spike::narrow, 42, 42, 65, 0},
    {SpikeSide::left, Spike::none, 2, 2, 24, 24},
}};

Rect grown(Rect area, double across, double along) {
  return {area.left - across, area.top - along, area.right + across, area.bottom + along};
}

/// A white sheet with a black hairline, rounded by the corner sprite.
void draw_body(Rect text_area, Rect outline) {
  const Sprite corner = spr_battle_dialog_enemy_corner;
  draw::sprite(corner, 0, {outline.left, outline.top, 1, 1});
  draw::sprite(corner, 0, {outline.left, outline.bottom, 1, -1});
  draw::sprite(corner, 0, {outline.right, outline.top, -1, 1});
  draw::sprite(corner, 0, {outline.right, outline.bottom, -1, -1});

  // The two black bars cross, and the white ones, a pixel shorter at each end, must follow to
  // leave the hairline there.
  draw::rectangle(grown(text_area, corner->width, 0), Color::black);
  draw::rectangle(grown(text_area, 0, corner->height), Color::black);
  draw::rectangle(grown(text_area, corner->width - 1, 0), Color::white);
  draw::rectangle(grown(text_area, 0, corner->height - 1), Color::white);
}

}  // namespace

void battle_dialog_enemy::on_create() {
  depth = -700;
  visible = false;
  // Made at once, because on_step takes a missing typer for a finished one and would destroy the
  // bubble before it appears.
  typer_ = TextTyper_Add(x, y, "");
  set_alarm(appear, 1);
}

void battle_dialog_enemy::on_alarm(int /*alarm*/) {
  apply_template();
  visible = true;
  // The closing tags wait for the player and then end the typer, which on_step takes as the sign
  // to go.
  typer_->text =
      "{shadow false}{color_text `black`}{speed 2}{font 2}{depth -710}" + text + "{pause}{end}";
}

void battle_dialog_enemy::on_step() {
  if (!typer_ || (fast && Input_IsPressed(InputAction::confirm))) {
    destroy();
  } else {
    typer_->move_to(text_origin());
  }
}

void battle_dialog_enemy::on_draw() {
  const Sprite corner = spr_battle_dialog_enemy_corner;
  const Rect outline = grown(text_area(), corner->width, corner->height);
  draw_body(text_area(), outline);
  if (show_spike) draw_spike(outline);
}

// A bubble that confirm removes early still has its typer.
void battle_dialog_enemy::on_cleanup() { typer_.destroy(); }

void battle_dialog_enemy::apply_template() {
  const auto index = static_cast<std::size_t>(bubble_template);
  // Custom is 5, the size of the table, so it returns here with the creator's shape untouched.
  if (index >= template_shapes.size()) return;
  const BubbleShape& shape = template_shapes[index];
  dir = shape.side;
  show_spike = shape.spike != Spike::none;
  wide_spike = shape.spike == Spike::wide;
  up = shape.up;
  down = shape.down;
  left = shape.left;
  right = shape.right;
  if (bubble_template == BubbleTemplate::tiny) text_offset_y = -6;
}

void battle_dialog_enemy::draw_spike(Rect outline) const {
  // Both sprites point left.
  const Sprite spike =
      wide_spike ? spr_battle_dialog_enemy_spike_wide : spr_battle_dialog_enemy_spike;
  // Left and right spikes keep the bubble's y and take x from the outline; top and bottom ones do
  // the reverse.
  switch (dir) {
    case SpikeSide::left: return draw::sprite(spike, 0, {.x = outline.left, .y = y});
    case SpikeSide::right:
      return draw::sprite(spike, 0, {.x = outline.right, .y = y, .scale_x = -1});
    case SpikeSide::top:
      return draw::sprite(spike, 0, {.x = x, .y = outline.top, .scale_x = -1, .angle = 90});
    case SpikeSide::bottom:
      return draw::sprite(spike, 0, {.x = x, .y = outline.bottom, .angle = 90});
  }
}
