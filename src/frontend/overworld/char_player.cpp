/*
 * Turns input into the walking counts that the base class spends, lets the player speak to a
 * figure within reach, and sets up the camera and the place of arrival when a room starts. Input
 * counts only while `may_act` holds, but the base step runs regardless. The warp travels through
 * two temporary flags, which are read once and then cleared.
 */
#include "frontend/overworld/char_player.h"

#include <utility>

#include "assets/sprites.h"
#include "core/flags/flags.h"
#include "core/input/actions.h"
#include "core/inventory/inventory.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "frontend/overworld/hints.h"
#include "items/phone_mabeth.h"
#include "platform/scene/collision.h"

DEFINE_CLASS(char_player, moveable, _moveable_dialog, _moveable_menu, _moveable_save,
             _moveable_warp, _moveable_encounter, _moveable_box);

namespace {

constexpr double overworld_camera_scale = 0.5;
/// One more than a frame spends, so that the walk cycle runs on while the key is held.
constexpr int frames_per_stride = 2;
constexpr int nothing_handed_over = -1;

}  // namespace

void char_player::on_create() {
  // Must come before the parent's `on_create`, which copies it into all looks. The talking looks
  // keep it in all four facings, as the loop below replaces only the idle and walking ones.
  image = spr_char_orlen_down;
  Parent::on_create();
  Fader_Fade(1, 0, 30);
  Phone_Set(0, class_of<phone_mabeth>);
  char_id = player_id;
  image_tint = Color::black;
  for (const auto& [facing, sprite] :
       {std::pair{Facing::up, spr_char_orlen_up}, std::pair{Facing::down, spr_char_orlen_down},
        std::pair{Facing::left, spr_char_orlen_right},
        std::pair{Facing::right, spr_char_orlen_right}}) {
    res_idle[facing].sprite = res_move[facing].sprite = sprite;
  }
}

void char_player::on_room_start() {
  set_alarm(take_camera, 1);
  arrive_from_warp();
}

void char_player::on_alarm(int /*take_camera*/) {
  camera& lens = the<camera>();
  lens.scale_x = lens.scale_y = overworld_camera_scale;
  lens.target = *this;
}

void char_player::arrive_from_warp() {
  const int landmark = Flag_GetInt(TempFlag::warp_landmark, nothing_handed_over);
  if (landmark != nothing_handed_over) {
    for (const hint_landmark& marker : all<hint_landmark>()) {
      if (marker.landmark_id == landmark) move_to(marker.position());
    }
  }
  // The cleared value of -1 is none of the four angles, so without a warp `dir` stays as it was.
  dir = facing_of(Flag_Get(TempFlag::warp_direction, nothing_handed_over)).value_or(dir);
  // Cleared so that the next room start without a warp does not move or turn the player again.
  Flag_Set(TempFlag::warp_landmark, nothing_handed_over);
  Flag_Set(TempFlag::warp_direction, nothing_handed_over);
}

bool char_player::may_act() const {
  return moveable && _moveable_dialog && _moveable_menu && _moveable_save && _moveable_warp &&
         _moveable_encounter && _moveable_box;
}

void char_player::on_step() {
  if (may_act()) {
    // Before the parent's step, so that a key press moves the player in the same frame.
    steer();
    if (Input_IsPressed(InputAction::confirm)) {
      if (char_base* other = in_rectangle<char_base>(reach(), this)) other->on_interact();
    }
  }
  // Also while frozen: walks ordered by text commands go on, and so does the one frame left over
  // from a key held until the freeze.
  Parent::on_step();
}

void char_player::steer() {
  // Up wins over down and left over right, while one of each pair gives a diagonal walk.
  if (Input_IsHeld(InputAction::up)) {
    move[Facing::up] = frames_per_stride;
  } else if (Input_IsHeld(InputAction::down)) {
    move[Facing::down] = frames_per_stride;
  }
  if (Input_IsHeld(InputAction::left)) {
    move[Facing::left] = frames_per_stride;
  } else if (Input_IsHeld(InputAction::right)) {
    move[Facing::right] = frames_per_stride;
  }
}

/// Where a figure must stand to be spoken to.
Rect char_player::reach() const {
  const double half = image_width() / 2;  // Negative while facing left.
  const double top = y - image_height();
  // With an image 20 wide, facing right reaches from `x` to `x` + 25. Facing left, `half` is -10
  // and the same width reaches to `x` - 25. Up and down are 4 narrower on either side.
  switch (dir) {
    case Facing::up: return Rect::between({x - half + 4, y - 5}, {x + half - 4, top + 5});
    case Facing::down: return Rect::between({x - half + 4, top + 20}, {x + half - 4, y + 15});
    case Facing::left: return Rect::between({x, top + 19}, {x + half - 15, y});
    case Facing::right: break;
  }
  return Rect::between({x, top + 19}, {x + half + 15, y});
}
