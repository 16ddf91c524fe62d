/*
 * Runs the opening attack as one timeline of frame numbers: three rings, a tunnel of columns under
 * blasters, a ring of blasters, and a last threat that gives way to dialogue. `run_timeline`
 * starts each part, and two alarms that renew themselves keep columns and blasters coming until
 * the timeline stops them. Those streams read their speed, angle and size from members, which have
 * to be set before the alarm. Many tweens start from a fixed value that an earlier one ended on,
 * so the frame numbers and values depend on each other.
 */
#include "boss/turns/battle_turn_quib_1_0.h"

#include <numbers>

#include "boss/lines/opening_lines.h"
#include "boss/show/battle_bg_anim.h"
#include "boss/show/battle_bigbonebg.h"
#include "boss/show/lights.h"
#include "core/globals.h"
#include "core/screen/fader.h"

DEFINE_CLASS(battle_turn_quib_1_0, ready, ready_time, turn_end, vs, xwx, xx, xs, ys, xd);

namespace {

using std::numbers::pi;
using Ring = Ref<bone_circle>;

constexpr Vec2 centre{320, 320};

// The great bones of the backdrop stand in two rows, the fainter one behind.
constexpr double front_row_alpha = 0.9;
// `withdraw_bones` tells the rows apart by this exact value, so a bone's opacity must not change
// in between.
constexpr double back_row_alpha = 0.5;

void warn_and_slam() {
  create<bone_box_round>().gap = 10;
  audio().play(snd_exclamation_1);
  Battle_SlamDown();
}

// The three rings.

void stretch(const Ring& ring, const Tween& tween) {
  Anim_Create(ring, &bone_circle::length, tween);
}

Ring raise_ring(double angle) {
  const Ring ring =
      Battle_MakeBoneWallRound({.rotate_speed = 6, .gap = 10, .pause = 0, .warn = false});
  ring->number = 4;
  ring->length = 30;
  ring->rott = angle;
  // Raised on frame 40, a ring is fully out by 55, settled at 155 by 110 and no longer spinning by
  // 130, before the first lunge turns one at 140.
  stretch(ring, {.curve = quad_out, .from = 15, .to = 255, .frames = 15});
  stretch(ring, {.curve = quad_out, .from = 255, .to = 155, .frames = 50, .delay = 20});
  Anim_Create(ring, &bone_circle::rot,
              {.curve = sine_out, .from = 6, .to = 0, .frames = 70, .delay = 20});
  return ring;
}

/// A ring reaches in, turns half a circle and draws back.
struct Lunge {
  // Has to be the ring's length at that moment, or it jumps; 155 is where `raise_ring` leaves it.
  double from = 155;
  double delay = 30;
  double turn = 180;
  double turn_frames = 80;
  double retreat_frames = 30;
};

void lunge(const Ring& ring, Lunge how) {
  // With the default delay the ring reaches 265 at frame 60, holds it to 90 and is back at 150 by
  // 120, the length that `close_rings` starts from.
  stretch(ring, {.curve = quad_in, .from = how.from, .to = 265, .frames = 30, .delay = how.delay});
  stretch(ring, {.curve = quad_out,
                 .from = 265,
                 .to = 150,
                 .frames = how.retreat_frames,
                 .delay = how.delay + 60});
  Anim_Create(
      ring, &bone_circle::rott,
      {.curve = quad_in_out, .change = how.turn, .frames = how.turn_frames, .delay = how.delay});
}

void wind_up_and_lunge(const Ring& ring) {
  stretch(ring, {.curve = quint_out, .from = 155, .to = 130, .frames = 20});
  // The delay lets the pull back to 130 finish first.
  lunge(ring, {.from = 130, .delay = 20});
}

// The blasters.

void blast_from_above(double x, Vec2 scale, int beam, int delay = 0) {
  Battle_MakePB_Normal(
      {.from = {x, -20, 0}, .to = {x, 180, 0}, .delay = delay, .scale = scale, .beam = beam});
}

/// From both top corners to either side of the arena, `reach` from its centre.
void blast_from_both_sides(double reach, Vec2 scale, int beam, int delay = 0) {
  Battle_MakePB_Normal({.from = {-20, -20, 180},
                        .to = {centre.x - reach, 320, 90},
                        .delay = delay,
                        .scale = scale,
                        .beam = beam});
  Battle_MakePB_Normal({.from = {660, -20, 180},
                        .to = {centre.x + reach, 320, 270},
                        .delay = delay,
                        .scale = scale,
                        .beam = beam});
}

battle_bullet_pellocblaster& conjure_blaster(Placement pose, int delay, Vec2 scale, int beam) {
  // Equal ends make it appear in place. It is silent because `begin_gauntlet` plays one snap for
  // all eight.
  return Battle_MakePB_Normal(
      {.from = pose, .to = pose, .delay = delay, .scale = scale, .beam = beam, .sound = false});
}

void ripple_from_above() {
  for (int k = 0; k < 7; ++k) blast_from_above(170 + 50 * k, {0.8, 1.4}, 20, 5 * k);
}

void ripple_from_below() {
  for (int k = 0; k < 6; ++k) {
    // These stand midway between the blasters from above: 195 to 445 against 170 to 470, both 50
    // apart.
    const double x = 195 + 50 * k;
    Battle_MakePB_Normal({.from = {x, 500, 180},
                          .to = {x, 440, 180},
                          .delay = 5 * k,
                          .scale = {0.8, 1.4},
                          .beam = 20});
  }
}

void flash_bloom() {
  tween_bloom({.curve = sine_out, .from = 0, .to = 2, .frames = 5});
  // The peak lasts from frame 5 to 15; started at 595, it ends as the beams begin to sweep at 610.
  tween_bloom({.curve = sine_out, .from = 2, .to = 0, .frames = 20, .delay = 15});
}

void sweep(const Ref<battle_bullet_pellocblaster>& blaster, double from, double to) {
  const Tween turn{.curve = sine_out, .from = from, .to = to, .frames = 150};
  Anim_Create(blaster, &Instance::image_angle, turn);
  // The beam is an instance of its own and needs the same turn to stay in line with its blaster.
  Anim_Create(blaster->beam, &Instance::image_angle, turn);
}

void part_columns() {
  for (auto& bone : all<battle_bullet_bone>()) {
    // A bone exactly on the centre line belongs to neither side and stays.
    if (bone.y == centre.y) continue;
    const double away = bone.y > centre.y ? 100 : -100;
    Anim_Create(bone, &Instance::y, {.curve = cubic_in, .change = away, .frames = 20});
  }
  Battle_SetBoardSize({70, 70, 70, 70, 20});
}

void raise_spinning_wall() {
  Battle_MakeBoneWallRound({.rotate_speed = 5, .gap = 50, .pause = 30, .warn = true}).number = 12;
}

// The last threat, which never lands.

void point_blue_bones() {
  const Vec2 target = the<battle_soul>().position();
  const double y = target.y >= centre.y ? 400 : 240;
  // The six bones start 40 to 50 left of the soul and are 20 to 25 apart, so the last stands 50 to
  // 85 to its right.
  double x = target.x - rng().real(40, 50);
  for (int i = 0; i < 6; ++i) {
    auto& bone =
        Battle_MakeBone({.x = x, .y = y, .length = 0, .type = BulletType::blue, .duration = 6000});
    Anim_Create(bone, &battle_bullet_bone::length, {.curve = cubic_out, .to = 220, .frames = 10});
    x += rng().real(20, 25);
  }
}

void aim_blue_bones() {
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.type != BulletType::blue) continue;
    bone.angle = direction_to(bone.position(), the<battle_soul>().position());
  }
}

void raise_great_bone(double x, double top, double tilt, double alpha) {
  auto& bone = create<battle_bigbonebg>(x, rng().real(top, top + 10));
  bone.image_angle = rng().real(-tilt, tilt);
  // The bone flies along its own tilt. `withdraw_bones` relies on this direction too: a negative
  // speed pulls the bone back along the same line.
  bone.direction = bone.image_angle + 90;
  bone.image_alpha = alpha;
  Anim_Create(bone, &Instance::speed, {.curve = cubic_out, .from = 20, .to = 0, .frames = 10});
}

void corner_player() {
  quib().stop_eye_flash();
  quib()._head_image = QuibHead::hollow;
  audio().play(snd_bone_out);
  point_blue_bones();
  Anim_Create(all<bone_circle>(), &bone_circle::rot,
              {.curve = quad_out, .from = 5, .to = 0, .frames = 50});
  for (int x = 50; x <= 590; x += 60) raise_great_bone(x, 520, 30, front_row_alpha);
  for (int x = 580; x >= 20; x -= 40) raise_great_bone(x, 540, 40, back_row_alpha);
  // Darkening and zoom take 100 frames and so end at 1290, where `relent` starts from 0.3 and
  // 0.85.
  Anim_Create(the<fader>(), &fader::alpha,
              {.curve = sine_out, .from = 0, .to = 0.3, .frames = 100});
  zoom_camera({.curve = sine_out, .from = 1, .to = 0.85, .frames = 100});
}

void withdraw_bones() {
  for (auto& bone : all<battle_bullet_bone>()) {
    if (bone.type != BulletType::blue) continue;
    Anim_Create(bone, &battle_bullet_bone::length,
                {.curve = cubic_in, .from = 220, .to = 0, .frames = 80});
  }
  Anim_Create(all<bone_circle>(), &bone_circle::length,
              {.curve = quad_in, .change = -90, .frames = 60});
  for (auto& bone : all<battle_bigbonebg>()) {
    // The back row leaves 5 frames before the front one. The bones destroy themselves once outside
    // the room.
    const double delay = bone.image_alpha == back_row_alpha ? 0 : 5;
    Anim_Create(bone, &Instance::speed,
                {.curve = cubic_in, .from = 0, .to = -40, .frames = 120, .delay = delay});
  }
}

}  // namespace

void battle_turn_quib_1_0::run_timeline() {
  if (at(10)) warn_and_slam();
  if (at(40)) raise_rings();
  if (at(60)) make_soul_red();
  if (at(120)) wind_up_and_lunge(r1);
  if (at(160)) lunge(r2, {.turn = -180});
  if (at(170)) {
    blast_from_above(270, {1, 1.5}, 25);
    blast_from_above(370, {1, 1.5}, 25);
  }
  if (at(210)) {
    lunge(r3, {.turn_frames = 70, .retreat_frames = 20});
    blast_from_above(320, {1.6, 1.6}, 25);
  }
  if (at(250)) blast_from_both_sides(160, {2.3, 2.5}, 25, 60);
  if (at(315)) close_rings();
  // The rings have shrunk to length 10 by frame 365.
  if (at(370)) destroy_all<bone_circle>();

  if (at(375)) Battle_SetBoardSize({70, 70, 120, 120, 20});
  if (at(390)) quib().perform(quib_action::slam_right);
  if (at(405)) begin_gauntlet();
  if (at(595)) flash_bloom();
  if (at(610)) sweep_slow_beams();
  if (at(650) || at(710)) ripple_from_above();
  if (at(680) || at(740)) ripple_from_below();
  if (at(780)) halt_columns();
  if (at(820)) part_columns();

  if (at(860)) begin_blaster_ring();
  if (at(880)) raise_spinning_wall();
  if (at(980)) reverse_ring_at_random();
  // The ring began on frame 860 with one blaster every 4 frames, so about 70 have come by now.
  if (at(1140)) stop_alarm(blaster_ring);

  if (at(1190)) corner_player();
  if (at(1290)) relent();
  // Kept after `corner_player`, so that the bones are aimed on the very frame that makes them.
  if (during({.from = 1190})) aim_blue_bones();
  // `relent` sets `turn_end`; the turn then waits until no dialogue is left.
  if (turn_end && !any<battle_dialog_enemy>()) Battle_EndTurn();
}

// The clock is counted in `on_begin_step`, so that the alarms see this frame's time.
void battle_turn_quib_1_0::on_step() {
  if (ready == Stage::attack) run_timeline();
}

void battle_turn_quib_1_0::on_alarm(int alarm) {
  switch (alarm) {
    case kr_label: return show_kr_label();
    case lights_out: return black_out();
    case lights_on: return reveal_arena();
    case column_stream: return send_column();
    case blaster_ring: return add_ring_blaster();
  }
}

void battle_turn_quib_1_0::raise_rings() {
  quib()._body_image = QuibBody::neutral;
  audio().play(snd_bone_out);
  r1 = raise_ring(0);
  r2 = raise_ring(30);
  r3 = raise_ring(60);
}

void battle_turn_quib_1_0::close_rings() {
  for (const Ring& ring : {r1, r2, r3}) {
    stretch(ring, {.curve = quad_in_out, .from = 150, .to = 260, .frames = 20});
    stretch(ring, {.curve = quad_in, .from = 260, .to = 10, .frames = 20, .delay = 30});
    Anim_Create(ring, &bone_circle::rot, {.curve = sine_out, .from = 0, .to = 8, .frames = 20});
  }
}

/// A winding tunnel of columns, under eight skulls that appear at a snap of his fingers.
void battle_turn_quib_1_0::begin_gauntlet() {
  // `send_column` reads this, so it is set before the alarm.
  vs = 8;
  set_alarm(column_stream, 1);
  audio().play(snd_snap);
  // These two have the longest delay and are kept, because `sweep_slow_beams` turns them later.
  g1 = conjure_blaster({260, 100, 15}, 140, {1.3, 1.8}, 33);
  g2 = conjure_blaster({380, 100, -15}, 140, {1.3, 1.8}, 33);
  // The delays 30, 45, 60, 75, 90 and 105 set the other six off 15 frames apart, the upper four
  // out of their order from left to right.
  conjure_blaster({230, 180, 0}, 30, {1.5, 1.8}, 20);
  conjure_blaster({290, 180, 0}, 60, {1.5, 1.8}, 20);
  conjure_blaster({350, 180, 0}, 45, {1.5, 1.8}, 20);
  conjure_blaster({410, 180, 0}, 75, {1.5, 1.8}, 20);
  conjure_blaster({140, 290, 90}, 90, {1.3, 1.5}, 20);
  conjure_blaster({500, 350, -90}, 105, {1.3, 1.5}, 20);
}

void battle_turn_quib_1_0::send_column() {
  // The opening swings between y 295 and 345, once in about 63 frames, or nearly 16 columns.
  const double opening = centre.y + 25 * std::sin(time / 10.0 - 2 * pi / 5);
  Battle_MakeBoneTwoV({.x = 150, .y = opening, .speed = vs, .gap = 23, .duration = 800});
  set_alarm(column_stream, 4);
}

void battle_turn_quib_1_0::sweep_slow_beams() {
  sweep(g1, 15, -45);
  sweep(g2, -15, 45);
  Battle_SetBoardSize({70, 70, 160, 160, 20});
  // Both the columns to come and those under way go from 8 to 12; otherwise the new ones would
  // catch up with the old.
  vs = 12;
  for (auto& bone : all<battle_bullet_bone>()) bone.hspeed = vs;
}

void battle_turn_quib_1_0::halt_columns() {
  Anim_Create(all<battle_bullet_bone>(), &Instance::hspeed,
              {.curve = circ_out, .from = 12, .to = 0, .frames = 10});
  quib().perform(quib_action::slam_left);
  // Without this, fresh columns would run at speed 12 into the halted ones.
  stop_alarm(column_stream);
  blast_from_both_sides(260, {2.5, 2.8}, 40);
}

void battle_turn_quib_1_0::begin_blaster_ring() {
  quib().start_eye_flash();
  audio().play(snd_eyeflash);
  zoom_camera({.curve = quint_out, .from = 0.9, .to = 1, .frames = 40});
  Anim_Create(the<fader>(), &fader::alpha,
              {.curve = quint_out, .from = 0.3, .to = 0, .frames = 40});
  destroy_all<battle_bullet_bone>();

  // A twentieth of a circle per blaster: at one every 4 frames, a full round takes 80 frames.
  xx = pi / 10;
  xs = 1;
  ys = 1.4;
  xd = 10;
  xwx = rng().real(0, 2 * pi);
  set_alarm(blaster_ring, 1);
}

void battle_turn_quib_1_0::add_ring_blaster() {
  const Vec2 ray{std::sin(xwx), std::cos(xwx)};
  const Vec2 far = centre + ray * 600;
  const Vec2 near = centre + ray * 160;
  // A blaster straight above the centre has a direction of 270 to it, and 270 + 90 is a full turn,
  // the same as the angle 0 that `blast_from_above` uses.
  const double angle = direction_to(near, centre) + 90;
  Battle_MakePB_Normal({.from = {far.x, far.y, angle},
                        .to = {near.x, near.y, angle},
                        .scale = {xs, ys},
                        .beam = xd});
  xwx += xx;
  set_alarm(blaster_ring, 4);
}

void battle_turn_quib_1_0::reverse_ring_at_random() {
  // After a wait of up to 60 frames the step changes sign, so the ring runs back over the places
  // it has just filled.
  Anim_Create(*this, &Self::xx, {.to = -xx, .frames = 1, .delay = rng().real(0, 60)});
}

void battle_turn_quib_1_0::relent() {
  turn_end = true;
  quib().perform(quib_action::shrug);
  quib().stop_eye_flash();
  quib()._body_image = QuibBody::neutral;
  quib()._head_image = QuibHead::wry;
  say(opening_afterword);
  withdraw_bones();
  Anim_Create(the<fader>(), &fader::alpha, {.curve = sine_out, .from = 0.3, .to = 0, .frames = 20});
  zoom_camera({.curve = quint_out, .from = 0.85, .to = 1, .frames = 50});
}

void battle_turn_quib_1_0::on_turn_ended() {
  destroy_all<battle_bullet>();
  quib()._head_image = QuibHead::neutral;
  quib()._body_image = QuibBody::neutral;
  quib().resume_sway();
  quib()._follow_board = false;

  if (global().effect == EffectLevel::none) {
    // `battle_bg_anim` starts the track itself, so it is played here only when there is no show.
    audio().play(mus_phase1_Grimcadence_V5);
    audio().set_gain(mus_phase1_Grimcadence_V5, 1);
  } else {
    create<battle_bg_anim>();
  }
  Battle_SetMenuDialog(std::string(opening_flavour));
  Parent::on_turn_ended();
}
