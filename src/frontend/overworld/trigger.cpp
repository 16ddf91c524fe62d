/*
 * Checks for overlap on each step and calls `on_entered` and `on_left` when it begins and ends.
 */
#include "frontend/overworld/trigger.h"

#include "assets/sprites.h"
#include "platform/scene/collision.h"

DEFINE_CLASS(trigger, user_char, _triggered, _collided_previous);

void trigger::on_create() {
  image = spr_pixel;
  visible = false;
}

void trigger::on_step() {
  const bool occupied = is_occupied();
  // A child's `on_entered` must set `_triggered`, directly or through the parent, or it is called
  // again on each step while the zone is occupied.
  if (!_triggered && occupied) {
    on_entered();
    _collided_previous = true;
  } else if (_triggered && _collided_previous && !occupied) {
    on_left();
    _collided_previous = false;
  }
}

bool trigger::is_occupied() const {
  for (const char_base& figure : all<char_base>()) {
    if ((user_char == anyone || figure.char_id == user_char) && overlaps(*this, figure))
      return true;
  }
  return false;
}
