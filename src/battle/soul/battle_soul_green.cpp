/*
 * Pairs a soul that has no walking of its own with a shield that turns around it. The soul creates
 * the shield, hands it its type in every step and destroys it at the end. The shield follows the
 * soul and turns its image_angle, directly in the free type or by a tween in the four-way one,
 * where moving locks out further swings until it is back at 0.
 */
#include "battle/soul/battle_soul_green.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/arena/battle_board.h"
#include "battle/bullets/battle_bullet_arrow.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

DEFINE_CLASS(battle_soul_green, type);
DEFINE_CLASS(soul_block, type, moving);

namespace {

// In degrees a frame.
constexpr double turning_speed = 4;
constexpr double swinging_speed = 20;

constexpr int struck_frames = 4;

void mark_next_spear() {
  // Stops at the first straight spear found, so at most one is marked in a call.
  for (auto& spear : all<battle_bullet_arrow>()) {
    if (spear.type == battle_bullet_arrow::straight) return spear.mark_as_next();
  }
}

}  // namespace

void battle_soul_green::on_create() {
  Parent::on_create();
  image_tint = Color::green;
  shield_ = create<soul_block>(x, y);
}

void battle_soul_green::on_step() {
  Parent::on_step();
  shield_->type = type;
}

void soul_block::on_create() {
  image = spr_soul_block;
  image_speed = 0;
  image_angle = 90;
}

void soul_block::on_step() {
  const battle_soul& soul = the<battle_soul>();
  move_to(soul.position());
  // Without control the shield still follows the soul, but it neither turns nor marks a spear.
  if (!soul.moveable) return;

  const double slowness = Input_IsHeld(InputAction::cancel) ? 2 : 1;
  if (type == ShieldType::four_way) {
    steer_four_way(slowness);
  } else {
    if (Input_IsHeld(InputAction::left)) image_angle += turning_speed / slowness;
    if (Input_IsHeld(InputAction::right)) image_angle -= turning_speed / slowness;
  }
  mark_next_spear();
}

void soul_block::steer_four_way(double slowness) {
  // The angle rests between -180 (left) and 90 (up); between those two it takes the short way.
  if (image_angle == -270) image_angle = 90;
  // Going from up to left adds 90 and ends on 180, the same direction as -180; left to up likewise
  // ends on -270. These equality tests need a swing to end exactly on its target.
  if (image_angle == 180) image_angle = -180;
  if (moving != 0) return;

  if (Input_IsPressed(InputAction::up)) {
    swing(image_angle == -180 ? -90 : 90 - image_angle, slowness);
  } else if (Input_IsPressed(InputAction::left)) {
    swing(image_angle == 90 ? 90 : -180 - image_angle, slowness);
  } else if (Input_IsPressed(InputAction::down)) {
    swing(-90 - image_angle, slowness);
  } else if (Input_IsPressed(InputAction::right)) {
    swing(-image_angle, slowness);
  }
}

void soul_block::swing(double change, double slowness) {
  // A quarter turn takes 90 / 20 = 4.5 frames.
  const double frames = std::abs(change) / swinging_speed;
  Anim_Create(*this, &Instance::image_angle,
              {.curve = sine_in_out, .change = change, .frames = frames * slowness});
  Anim_Create(*this, &Self::moving, {.from = 1, .to = 0, .frames = frames});
}

void soul_block::catch_spear() {
  audio().play(snd_ding);
  image_frame = 1;
  // A tween of no length serves as a timer: the picture stays lit for 4 frames and then drops
  // straight back to 0.
  Anim_Create(*this, &Instance::image_frame, {.to = 0, .frames = 0, .delay = struck_frames});
}

void soul_block::on_draw() {
  const battle_soul& soul = the<battle_soul>();
  const draw::Into arena(Battle_GetBoardSurface());
  draw_self();
  draw::sprite(spr_soul_aren, 0, {.x = soul.x, .y = soul.y, .tint = Color::green});
}
