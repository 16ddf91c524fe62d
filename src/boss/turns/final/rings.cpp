/*
 * Runs the later stages of the turn, from beat 12 until the arena flies off. attack_with_rings
 * starts one stage at each moment or beat it waits for, and light_rings answers the same moments
 * with camera, bars and fader. The stages share circle1, circle2 and the arena, and many tweens
 * write out their start value, so a stage relies on where the one before it ended. circle1 has to
 * exist already; circle2 lives from add_outer_ring to wind_up.
 */
#include "battle/arena/battle_board_extra_rect.h"
#include "boss/turns/final/battle_turn_quib_1_final.h"

namespace {

constexpr Vec2 center{320, 335};

// The ring shrinks through its own centre and comes out on the other side.
constexpr Tween inward{.curve = quad_in_out, .from = 85, .to = -55, .frames = 120, .delay = 5};
constexpr Tween outward_again{
    .curve = quad_in_out, .from = -55, .to = 85, .frames = 120, .delay = 5};

/// One of the quick steps in which the arena is rebuilt.
constexpr Tween step(double from, double to) {
  return {.curve = cubic_out, .from = from, .to = to, .frames = 20};
}

/// Four blasters at right angles. With `turn` 90 they fire at the centre, with 0 they box it in.
void send_blaster_cross(double distance, double turn) {
  // One random base angle turns the whole cross, and quarter turns place the other three. Each
  // blaster glides in along its own radius, from 400 px to `distance`.
  const double base = rng().real(0, 89);
  for (int k = 0; k < 4; ++k) {
    const Vec2 way = unit_vector(base + 90 * k);
    const Vec2 start = center + way * 400;
    const Vec2 target = center + way * distance;
    const double inward_direction = direction_to(target, center);
    // With `turn` 90 the angle stays the same all the way in. With 0 it swings through 90 degrees,
    // so that at `distance` 70 the beams pass 70 px from the centre.
    Battle_MakePB_Normal({.from = {start.x, start.y, inward_direction + 90},
                          .to = {target.x, target.y, inward_direction + turn},
                          .scale = {1.2, 1.6},
                          .beam = 30});
  }
}

void send_blaster(Placement from, Placement to, int delay, Vec2 scale) {
  Battle_MakePB_Normal({.from = from, .to = to, .delay = delay, .scale = scale, .beam = 20});
}

}  // namespace

void battle_turn_quib_1_final::attack_with_rings() {
  if (on_beat(12)) {
    quib()._head_image = QuibHead::sidelong;
    make_soul_red();
    for (battle_board_extra_rect& niche : all<battle_board_extra_rect>()) niche.x = 1000;
    Anim_Create(circle1, &bone_circle::rott, {.curve = quad_out, .change = -22.5, .frames = 20});
  }
  if (at(669)) {
    quib()._head_image = QuibHead::hollow;
    // The four sides reach 100 at different times: left and right are there already, the top goes
    // from 30 here, and the bottom from 85 at 693. Beat 14 can then take all four from 100 to 85
    // with one tween.
    Anim_Create(arena(), &battle_board::up, step(30, 100));
  }
  if (at(693)) {
    quib()._head_image = QuibHead::narrowed;
    Anim_Create(arena(), &Instance::y, step(350, center.y));
    Anim_Create(arena(), &battle_board::down, step(85, 100));
    Anim_Create(circle1, &Instance::y, step(260, center.y));
  }
  if (on_beat(14)) {
    quib()._head_image = QuibHead::wry;
    for (const auto side :
         {&battle_board::up, &battle_board::down, &battle_board::left, &battle_board::right}) {
      Anim_Create(arena(), side, step(100, 85));
    }
    // The size of circle1 goes 125, 85, -55, 85, -55 through beats 14, 16, 20 and 24. Each tween
    // has to start where the last one stopped, or the ring jumps.
    resize(circle1, step(125, 85));
  }
  if (at(733)) add_outer_ring();
  if (on_beat(16)) spin_rings();
  if (on_beat(20)) {
    resize(circle1, outward_again);
    send_blaster_cross(160, 90);
  }
  if (on_beat(24)) whiten_ring();
  if (at(1080)) surround_with_blasters();
  if (on_beat(30)) wind_up();
  if (at(1249)) lift_off();
}

void battle_turn_quib_1_final::add_outer_ring() {
  quib()._head_image = QuibHead::sidelong;
  Anim_Create(circle1, &bone_circle::length, step(-55, -40));
  circle2 = make_ring(center, 155, -60);
  resize(circle2, step(155, 125));
}

void battle_turn_quib_1_final::spin_rings() {
  quib()._head_image = QuibHead::neutral;
  audio().play(snd_ding);
  // The ring's control is narrowed before the single bones get their colours. whiten_ring widens
  // it again before it sets one type on the whole ring.
  circle1->enable = RingControl::placement;
  // The ninth bone, which lies on the first, stays white.
  for (const int blue : {0, 1, 4, 5}) ring_bone(blue)->type = BulletType::blue;
  for (const int orange : {2, 3, 6, 7}) ring_bone(orange)->type = BulletType::orange;
  circle2->rot = 3;
  circle1->rot = -3;
  resize(circle1, inward);
  hush_blasters();
  send_blaster_cross(160, 90);
}

void battle_turn_quib_1_final::whiten_ring() {
  audio().play(snd_ding);
  circle1->enable = RingControl::everything;
  circle1->type = BulletType::white;
  Anim_Create(circle1, &bone_circle::rot, {.curve = sine_in, .from = -3, .to = -2, .frames = 30});
  resize(circle1, inward);
  send_blaster_cross(70, 0);
}

void battle_turn_quib_1_final::surround_with_blasters() {
  quib()._head_image = QuibHead::hollow;
  Anim_Create(circle1, &bone_circle::rot,
              {.curve = cubic_out, .from = -2, .to = 0, .frames = 40, .delay = 60});
  Anim_Create(circle2, &bone_circle::rot,
              {.curve = cubic_out, .from = 3, .to = 0, .frames = 40, .delay = 60});
  resize(circle2, {.curve = cubic_in, .from = 125, .to = 165, .frames = 40, .delay = 60});
  Anim_Create(quib(), &Instance::x, {.curve = cubic_out, .from = 328, .to = 168, .frames = 50});

  // The delays fall from 76 over 48 to 20, so the side pair listed first waits longest. The last
  // four stand 40 px to either side of the centre: x 280 and 360, y 295 and 375.
  send_blaster({-60, 260, 180}, {140, 335, 90}, 76, {2, 2.5});
  send_blaster({700, 260, 180}, {500, 335, 270}, 76, {2, 2.5});
  send_blaster({-20, -20, 45}, {165, 180, 45}, 48, {1.3, 1.6});
  send_blaster({660, -20, -45}, {475, 180, -45}, 48, {1.3, 1.6});
  send_blaster({280, -20, 0}, {280, 180, 0}, 20, {1.4, 1.7});
  send_blaster({-20, 295, 90}, {180, 295, 90}, 20, {1.4, 1.7});
  send_blaster({360, 500, 180}, {360, 475, 180}, 20, {1.4, 1.7});
  send_blaster({660, 375, 270}, {460, 375, 270}, 20, {1.4, 1.7});
}

void battle_turn_quib_1_final::wind_up() {
  const Tween dip{.curve = quad_out, .from = 335, .to = 365, .frames = 22};
  quib().perform(quib_action::slam_down);
  quib()._auto_wiggle = false;
  // Nothing may use circle2 after this; lift_off works on circle1 alone.
  circle2.destroy();
  Anim_Create(arena(), &Instance::y, dip);
  Anim_Create(arena(), &battle_board::angle,
              {.curve = cubic_out, .from = 0, .to = -22.5, .frames = 35});
  Anim_Create(circle1, &Instance::y, dip);
  Anim_Create(circle1, &bone_circle::rott, {.curve = cubic_out, .change = -22.5, .frames = 35});
}

void battle_turn_quib_1_final::lift_off() {
  // From 365 to -95 is 460 px up. The soul gets the same distance as a change, so it keeps its
  // place within the arena, and light_rings pans the camera by 460 as well, from 240 to -220, over
  // the same 35 frames.
  const Tween rise{.curve = quad_in, .from = 365, .to = -95, .frames = 35};
  const Tween spin{.curve = cubic_in, .from = 0, .to = 4, .frames = 25};
  quib()._head_image = QuibHead::eyes_shut;
  quib().perform(quib_action::slam_up);
  Anim_Create(circle1, &Instance::y, rise);
  Anim_Create(circle1, &bone_circle::rot, spin);
  Anim_Create(arena(), &battle_board::rot, spin);
  Anim_Create(arena(), &Instance::y, rise);
  Anim_Create(soul(), &Instance::y, {.curve = quad_in, .change = -460, .frames = 35});
}

void battle_turn_quib_1_final::light_rings() {
  // These moments repeat those in attack_with_rings and have to be moved along with them.
  if (at(669) || at(693) || at(733)) {
    pulse_camera(0.95, 20);
    strike_short_bar();
  }
  if (on_beat(12) || on_beat(14)) {
    pulse_camera(0.95, 16);
    strike_short_bar();
  }
  if (on_beats({.from = 16, .to = 24, .every = 4})) {
    pulse_camera(0.9, 40);
    strike_beat_bar(2.5);
  }
  if (on_beat(30)) {
    stop_alarm(rising_circle);
    stop_alarm(dust);
  }
  if (at(1249)) {
    tween_fader({.curve = sine_in, .from = 0, .to = 1, .frames = 25, .delay = 10});
    pan_camera({.curve = quad_in, .from = 240, .to = -220, .frames = 35});
  }
}
