/*
 * Runs the section in which the arena hangs in the air and bones, rubble and blasters come at it
 * from around and above. `break_through_roof` moves the arena, ring and soul to `center`, and the
 * later patterns are mostly aimed at or measured from that point. The ring's spokes and the spiral
 * alarm work together from `start_spiral` until `fall` withdraws the spokes and drops the arena
 * out of view. The light timeline changes the scenery on the same beats, using the fader to hide
 * the jumps.
 */
#include <numbers>

#include "battle/arena/battle_board_extra_rect.h"
#include "boss/turns/final/battle_turn_quib_1_final.h"
#include "boss/turns/patterns.h"
#include "core/globals.h"
#include "core/screen/fader.h"

namespace {

constexpr Vec2 center{320, 300};

// The rubble's spin says which bones it throws.
constexpr double blue_spin = -5;
constexpr double orange_spin = 5;

// The spokes that reach into the arena during the spiral.
constexpr int blue_spokes[] = {1, 5};
constexpr int orange_spokes[] = {2, 6};
constexpr Tween reaching{.curve = cubic_out, .from = -40, .to = -80, .frames = 20};
// The exact reverse of `reaching`, so a spoke does not jump when it is drawn back. Change the two
// together.
constexpr Tween withdrawing{.curve = cubic_out, .from = -80, .to = -40, .frames = 20};

battle_bullet_bone_fly& send_flying_bone(Vec2 from, Vec2 to, double start_angle, double end_angle,
                                         int release_delay = 0) {
  auto& bone = Battle_MakeBoneFly({.from = {from.x, from.y, start_angle},
                                   .to = {to.x, to.y, end_angle},
                                   .release_delay = release_delay});
  fade_in(bone, 10);
  return bone;
}

void drop_bone() {
  auto& bone = Battle_MakeBoneFly(
      {.from = {320, -20, -90}, .to = {rng().real(265, 375), -20, -90}, .move_time = 0});
  // A tween of no frames is a delayed assignment: the bone waits above the screen for 33 frames
  // and then falls at 12 pixels a frame.
  Anim_Create(bone, &Instance::speed, {.to = 12, .frames = 0, .delay = 33});
}

/// It glides outward, turns about and comes back through the centre.
void send_returning_bone() {
  // With an angle of 0 the bone starts at (375, 300), facing outward, and glides to (470, 300).
  // There it faces 180, back to the centre, and waits 20 frames before release.
  const Vec2 way = unit_vector(rng().real(0, 360));
  const Vec2 target = center + way * 150;
  const double inward = direction_to(target, center);
  send_flying_bone(center + way * 55, target, inward + 180, inward, 20);
}

void drop_rubble(double x, double spin, double direction) {
  auto& rubble = Battle_CreateBoardExtraRect(
      {.x = x, .y = -120, .up = 20, .down = 20, .left = 20, .right = 20, .rot = spin});
  rubble.direction = direction;
  rubble.speed = 12;
}

void throw_from_rubble() {
  // The spin doubles as a tag and is compared exactly, so it must not be tweened or altered while
  // the rubble falls. Each piece throws towards the middle: one at x = 80 sends its bone to 130
  // and turns it to -10, one at 590 sends it to 540 and turns it to 190.
  for (battle_board_extra_rect& rubble : all<battle_board_extra_rect>()) {
    if (rubble.y >= 650) {
      rubble.destroy();
    } else if (rubble.rot == blue_spin || rubble.rot == orange_spin) {
      const bool is_left = rubble.x < center.x;
      const Vec2 target = rubble.position() + Vec2{is_left ? 50.0 : -50.0, 0};
      send_flying_bone(rubble.position(), target, 90, is_left ? -10 : 190).color =
          rubble.rot == blue_spin ? FlyColor::blue : FlyColor::orange;
    }
  }
}

/// Twelve bones in a star, somewhere above the arena. One of them aims at it.
void burst_bones(double left, double right) {
  const Vec2 origin{rng().real(left, right), rng().real(90, 150)};
  const double aim = direction_to(origin, {320, 320});
  for (int k = 0; k < 12; ++k) {
    // Twelve steps of 30 degrees fill the circle, from `aim` to `aim` + 330. The bone with k = 0
    // is the aimed one.
    const double angle = aim + 30 * k;
    send_flying_bone(origin, origin + unit_vector(angle) * 90, angle, angle);
  }
}

void extend_spoke(const Ref<battle_bullet_bone>& spoke, BulletType type) {
  // The spoke must exist, as an empty Ref from `ring_bone` cannot be dereferenced. The indexes
  // used here, 1, 2, 5 and 6, fit a ring of eight.
  spoke->type = type;
  Anim_Create(spoke, &battle_bullet_bone::length, reaching);
}

battle_bg& add_scenery(battle_bg_kind kind, double vspeed) {
  battle_bg& scenery = make_bg(kind);
  scenery.vspeed = vspeed;
  return scenery;
}

}  // namespace

void battle_turn_quib_1_final::attack_in_flight() {
  if (on_beat(32)) break_through_roof();
  if (every(8, {.from = 1300, .to = 1400})) drop_bone();
  if (every(8, {.from = 1390, .to = 1480})) send_returning_bone();
  if (at(1480) || at(1570)) {
    drop_rubble(80, orange_spin, -85);
    drop_rubble(590, blue_spin, -95);
  }
  if (at(1525)) {
    drop_rubble(80, blue_spin, -95);
    drop_rubble(540, orange_spin, -85);
  }
  // Placed after the drops, so rubble made on frame 1480 already throws in that same step.
  if (every(2, {.from = 1480, .to = 1630})) throw_from_rubble();
  if (on_beat(44) || on_beat(46)) burst_bones(120, 300);
  if (at(1696) || at(1762)) burst_bones(350, 520);
  if (at(1724)) burst_bones(260, 380);
  if (at(1762)) {
    // Slows the ring to a stop by frame 1822, as `start_spiral` begins its own spin from 0.
    Anim_Create(circle1, &bone_circle::rot, {.curve = sine_in, .from = 4, .to = 0, .frames = 60});
  }
  if (on_beat(48)) start_spiral();
  if (on_beat(56)) {
    for (const int spoke : orange_spokes) extend_spoke(ring_bone(spoke), BulletType::orange);
  }
  // Breaks the chain of alarms two beats before the fall.
  if (on_beat(60)) stop_alarm(spiral_blaster);
  if (on_beat(62)) fall();
  // Ends at 2288 + 35 = 2323, one frame before the landing section sets the soul's height at 2324.
  if (at(2288)) Anim_Create(soul(), &Instance::y, {.curve = cubic_in, .change = 200, .frames = 35});
}

void battle_turn_quib_1_final::break_through_roof() {
  circle1->size_x = circle1->size_y = 85;
  quib().visible = false;
  arena().y = circle1->y = center.y;
  // The soul follows two frames after the arena and ring have been moved.
  Anim_Create(soul(), &Instance::x, {.to = center.x, .frames = 0, .delay = 2});
  Anim_Create(soul(), &Instance::y, {.to = center.y, .frames = 0, .delay = 2});
  audio().play(snd_explosion);
}

void battle_turn_quib_1_final::start_spiral() {
  circle1->enable = RingControl::placement;
  for (const int spoke : blue_spokes) extend_spoke(ring_bone(spoke), BulletType::blue);
  Anim_Create(circle1, &bone_circle::rot, {.curve = sine_in, .from = 0, .to = -3.5, .frames = 20});
  hush_blasters();
  // The spiral starts at 150 degrees and goes on by 12 a shot. At a shot every 6 frames, a full
  // round takes 30 shots, or 180 frames. Both values must be set before the alarm goes off.
  rad = 5 * std::numbers::pi / 6;
  pbrot = std::numbers::pi / 15;
  set_alarm(spiral_blaster, 1);
}

void battle_turn_quib_1_final::send_spiral_blaster() {
  // Sine gives x and cosine gives y, so the first shot, at 150 degrees, has the direction (0.5,
  // -0.87), up and to the right. It starts near (620, -220) and stops near (400, 161). As `rad`
  // grows, the shots walk counter-clockwise on the screen.
  const Vec2 way{std::sin(rad), std::cos(rad)};
  const Vec2 start = center + way * 600;
  const Vec2 target = center + way * 160;
  // The same angle is used at both ends, so the blaster glides in without turning.
  const double facing = direction_to(target, center) + 90;
  Battle_MakePB_Normal({.from = {start.x, start.y, facing},
                        .to = {target.x, target.y, facing},
                        .delay = 10,
                        .scale = {1, 1.4},
                        .beam = 10});
  rad += pbrot;
}

void battle_turn_quib_1_final::fall() {
  // The delay of 30 matches the length of the tweens that bring ring and arena to rest below, so
  // the spin runs to 0 first and then on to -3. The two share this tween and `drop`, which keeps
  // them together as they fall.
  const Tween spin_back{.curve = sine_in, .from = 0, .to = -3, .frames = 30, .delay = 30};
  const Tween drop{.curve = cubic_in, .from = 300, .to = 500, .frames = 35, .delay = 30};
  for (const auto& spokes : {std::span(blue_spokes), std::span(orange_spokes)}) {
    for (const int spoke : spokes) {
      Anim_Create(ring_bone(spoke), &battle_bullet_bone::length, withdrawing);
    }
  }
  Anim_Create(circle1, &bone_circle::rot, {.curve = sine_in, .from = -2, .to = 0, .frames = 30});
  Anim_Create(circle1, &bone_circle::rot, spin_back);
  Anim_Create(arena(), &battle_board::rot, {.curve = sine_in, .from = 4, .to = 0, .frames = 30});
  Anim_Create(arena(), &battle_board::rot, spin_back);
  Anim_Create(arena(), &Instance::y, drop);
  // Once the drop is over, at 30 + 35 = 65 frames, the arena is put at the height where `land`
  // will want it.
  Anim_Create(arena(), &Instance::y, {.to = 320, .frames = 0, .delay = 65});
  Anim_Create(circle1, &Instance::y, drop);
  // The throwing stops at frame 1630, before the rubble dropped at 1570 has sunk far enough to be
  // removed there. What is left goes now.
  destroy_all<battle_board_extra_rect>();
}

void battle_turn_quib_1_final::light_flight() {
  if (on_beat(32)) {
    // The fader starts opaque, which hides the jump of the arena and the change of scenery on this
    // beat.
    the<fader>().color = Color::white;
    tween_fader({.curve = sine_in, .from = 1, .to = 0, .frames = 20});
    show_town();
    c.destroy();
    if (global().effect != EffectLevel::none) set_alarm(rain, 1);
  }
  if (on_beat(48)) {
    if (global().effect == EffectLevel::full) tween_bloom({.from = 3, .to = 0, .frames = 50});
    pulse_camera(0.9, 40);
  }
  if (on_beat(62)) {
    // Fully opaque after 35 + 26 = 61 frames, just before the arena jumps back up at 65. It stays
    // so until the landing lights clear it.
    tween_fader({.curve = sine_in, .from = 0, .to = 1, .frames = 26, .delay = 35});
    stop_alarm(rain);
    for (battle_bg& particle : all<battle_bg>()) {
      // Only the particles fade here; the scenery stays until `land` clears the backdrop.
      if (particle.type != BgType::particle) continue;
      fade(particle, {.curve = sine_in, .from = 1, .to = 0, .frames = 20});
    }
  }
}

/// The nearer a layer is, the faster it sinks.
void battle_turn_quib_1_final::show_town() {
  bg->become(battle_bg_kind::kingdom);
  bg->vspeed = 0.36;

  battle_bg& sunset = add_scenery(battle_bg_kind::color, 0);
  sunset.image_tint = Color::grey;
  fade(sunset, {.curve = sine_in, .from = 1, .to = 0, .frames = 500});
  add_scenery(battle_bg_kind::tall_building, 20);
  add_scenery(battle_bg_kind::buildings, 0.7);

  // The hole is in two pieces at different depths. They sink at the same speed, so that they stay
  // lined up.
  battle_bg& far_rim = add_scenery(battle_bg_kind::hole, 15);
  far_rim.image_frame = 1;
  far_rim.depth = -112;
  add_scenery(battle_bg_kind::hole, 15).depth = -9999;

  for (battle_bg& element : all<battle_bg>()) {
    if (element.kind() == battle_bg_kind::dust) element.destroy();
  }
  // Takes back earlier pans, such as the -10 of `on_preparation`.
  the<camera>().y = game_center.y;
}
