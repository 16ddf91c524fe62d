/*
 * Puts the stage back on the ground and plays the closing bone patterns. `land` must run first on
 * beat 64, as it undoes what the flight left behind: the spin, the scenery, the hidden Quib and
 * the displaced buttons. The bones that follow are placed to suit the arena size it sets, and the
 * lights uncover the result on the same beat.
 */
#include "battle/arena/battle_board_edge.h"
#include "battle/arena/battle_board_extra_rect.h"
#include "battle/widgets/battle_button.h"
#include "battle/widgets/battle_ui.h"
#include "boss/turns/final/battle_turn_quib_1_final.h"
#include "boss/turns/patterns.h"

namespace {

/// The bone starts `depth` pixels further down, or up when that is negative, and slides into place.
void grow_in(battle_bullet_bone& bone, double depth, double frames = 40, double delay = 0) {
  bone.auto_destroy = true;
  // Floor bones take a positive depth and rise into place, while ceiling bones take a negative one
  // and come down.
  slide_in(bone, {.curve = cubic_out, .change = -depth, .frames = frames, .delay = delay});
}

/// The gap in the arena's top edge that the soul has fallen through.
void open_ceiling() {
  // The arena's top edge is at 320 - 65 = 255, so this black-framed piece straddles it from 245 to
  // 265 and opens it from x = 290 to 350. The edges stand 5 pixels outside either end, the second
  // one mirrored.
  Battle_CreateBoardExtraRect({.x = 320, .y = 255, .up = 10, .down = 10, .left = 30, .right = 30})
      .color_frame = Color::black;
  create<battle_board_edge>(285);
  create<battle_board_edge>(355).image_scale_x = -1;
}

void bring_back(battle_button& button, int slot) {
  button._button_slot = slot;
  // Any motion left over would pull against the tween to the row.
  button.speed = 0;
  button.gravity = 0;
  button.x = button_slot_x.at(slot);
  Anim_Create(button, &Instance::y,
              {.curve = quad_out, .from = 482, .to = button_row_y, .frames = 40, .delay = 10});
}

}  // namespace

void battle_turn_quib_1_final::attack_after_landing() {
  if (on_beat(64)) land();
  if (at(2324)) soul().y = 280;
  if (on_beat(64) || on_beat(66)) {
    grow_in(Battle_MakeBoneBottom({.x = 530, .length = 90, .hspeed = -4, .type = BulletType::blue}),
            50);
    grow_in(Battle_MakeBoneBottom({.x = 630, .length = 30, .hspeed = -4}), 20, 40, 20);
  }
  if (on_beats({.from = 68, .to = 71})) {
    grow_in(Battle_MakeBoneTop({.x = 110, .length = 90, .hspeed = 4}), -50);
    grow_in(Battle_MakeBoneBottom({.x = 530, .length = 20, .hspeed = -4}), 20);
  }
  if (on_beats({.from = 72, .to = 75})) {
    // The arena reaches from x = 120 to 520, so the bones start 10 pixels outside and move inward.
    // By their lengths, each pair leaves 130 - 75 - 15 = 40 pixels to pass through.
    grow_in(Battle_MakeBoneTop({.x = 110, .length = 75, .hspeed = 4}), -50);
    grow_in(Battle_MakeBoneTop({.x = 530, .length = 75, .hspeed = -4}), -50);
    grow_in(Battle_MakeBoneBottom({.x = 110, .length = 15, .hspeed = 4}), 20);
    grow_in(Battle_MakeBoneBottom({.x = 530, .length = 15, .hspeed = -4}), 20);
  }
  if (on_beat(76)) Battle_SetBoardSize({65, 65, 65, 65});
  if (on_beat(78)) {
    // The arena now ends at x = 385. From 390, at a pixel a frame, 200 frames carry the bone to
    // 190, past the left edge at 255.
    grow_in(Battle_MakeBoneBottom({.x = 390, .length = 30, .hspeed = -1, .duration = 200}), 30, 30);
  }
}

void battle_turn_quib_1_final::land() {
  circle1.destroy();
  // The fall left the arena spinning at -3, so both the spin and the angle it has built up are
  // cleared.
  arena().rot = arena().angle = 0;
  arena().y = 320;
  Battle_SetBoardSize({65, 65, 200, 200, 0});
  arena().mainboard->rotSpeed = 0;
  open_ceiling();
  destroy_all<battle_bg>();
  the<battle_ui>().y = 401;
  make_soul_blue();

  quib().visible = true;
  quib().x = battle_enemy_quib::home_x;
  quib()._wiggle = QuibSway::slow_bob;
  quib()._head_image = QuibHead::neutral;
  quib()._body_image = QuibBody::neutral;

  bring_back(the<battle_button_fight>(), 0);
  bring_back(the<battle_button_act>(), 1);
  bring_back(the<battle_button_item>(), 2);
  bring_back(the<battle_button_mercy>(), 3);
}

void battle_turn_quib_1_final::light_landing() {
  // Clears the cover that `light_flight` drew on beat 62.
  if (on_beat(64)) tween_fader({.curve = sine_in, .from = 1, .to = 0, .frames = 20});
  if (on_beats({.from = 68, .to = 76, .every = 4})) pulse_camera(0.9, 40);
}
