/*
 * Moves the soul between lines of the box with tweens that are started again each frame until it
 * arrives. Rows place x at once and glide along y, while cells glide along both axes.
 */
#include "battle/controller/menu_cursor.h"

#include "battle/soul/battle_soul.h"
#include "battle/widgets/battle_button.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"

namespace {

constexpr double pointing_angle = 90;

void ease(double Instance::*field, double target, double frames) {
  Anim_Create(the<battle_soul>(), field, {.curve = circ_out, .to = target, .frames = frames});
}

/// Begun afresh in every frame, so the soul closes the same share of the gap each time.
void glide(double Instance::*axis, double target, double frames) {
  if (std::round(the<battle_soul>().*axis) != target) ease(axis, target, frames);
}

}  // namespace

void point_cursor_at_row(int row) {
  battle_soul& soul = the<battle_soul>();
  if (!nearly_equal(soul.image_angle, pointing_angle)) {
    ease(&Instance::image_angle, pointing_angle, 20);
  }

  const Vec2 spot = box_cursor_spot(row);
  soul.x = spot.x;
  const bool is_on_button = soul.y == the<battle_button>().y + button_soul_offset.y;
  // A soul coming from the buttons jumps to its line, which leaves glide no distance to cover;
  // between lines it glides.
  if (is_on_button) soul.y = spot.y;
  glide(&Instance::y, spot.y, 20);
}

void point_cursor_at_cell(int row, BoxColumn column) {
  const Vec2 spot = box_cursor_spot(row, column);
  glide(&Instance::x, spot.x, 6);
  glide(&Instance::y, spot.y, 6);
}

void right_cursor() { ease(&Instance::image_angle, 0, 20); }

// The angle is left alone, so a turn begun by right_cursor just before Battle_EndMenu can finish.
void stop_cursor() {
  Anim_Destroy(the<battle_soul>(), &Instance::x);
  Anim_Destroy(the<battle_soul>(), &Instance::y);
}
