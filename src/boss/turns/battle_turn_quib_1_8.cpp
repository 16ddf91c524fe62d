// Turn 8: the circling boxes return, and the colour that each takes tells how it will burst. At
// last both turn red and explode into spirals.
#include "battle/bullets/battle_platform.h"
#include "boss/bullets/makers.h"
#include "boss/lines/late_lines.h"
#include "boss/menu/battle_buttonslot_randomer.h"
#include "boss/turns/orbit_turn.h"
#include "boss/turns/patterns.h"

// Lets two boxes take turns at announcing a random frame colour and then bursting in the way that
// colour stands for. `color_frame` is both the warning and the state: a tween writes it, and
// `burst` compares it to choose the volley, then sets it back to grey. From frame 740 the running
// tweens are dropped and both boxes go red. At 780 their positions are saved before they are moved
// away, because the spirals keep firing from those two spots until 840.
class battle_turn_quib_1_8 : public orbit_turn {
  INSTANCE_CLASS(battle_turn_quib_1_8, orbit_turn);

  // Where the boxes exploded.
  double ax = 0;
  double ay = 0;
  double bx = 0;
  double by = 0;
  int iii = 0;  ///< Waves of the spirals so far.

  void on_preparation() override;
  void on_turn_ended() override;

 private:
  void run_timeline() override;
  static void burst(Box& box);
  void light_fuses();
  void explode_boxes();
  void send_spiral_wave();
};

DEFINE_CLASS(battle_turn_quib_1_8, ax, ay, bx, by, iii);

namespace {

using Box = orbit_turn::Box;

// Used both to announce and to recognise a burst, so the exact comparisons in `burst` hold.
constexpr Color blue_frame = bullet_tint(BulletType::blue);
constexpr Color orange_frame = bullet_tint(BulletType::orange);

void blast_from_either_side() {
  // Side -1 slides in from -50 to 100 at angle 90; side 1 slides in from 690 to 540 at angle -90.
  const double y = rng().choose({275, 320, 365});
  const double side = rng().choose({-1, 1});
  Battle_MakePB_Normal({.from = {320 + 370 * side, y, -90 * side},
                        .to = {320 + 220 * side, y, -90 * side},
                        .delay = 30,
                        .scale = {1, 1.3},
                        .beam = 30});
}

/// The colour runs as one number, so the frame flickers before it settles.
void flicker_to(Color color, Box& box, double delay = 0) {
  Anim_Create(box, &Box::color_frame,
              {.curve = sine_in,
               .from = static_cast<double>(Color::grey),
               .to = static_cast<double>(color),
               .frames = 20,
               .delay = delay});
}

void announce_burst(Box& box, double delay) {
  flicker_to(rng().choose({Color::white, blue_frame, orange_frame}), box, delay);
}

void fire_white_ring(Vec2 from) {
  // Twelve bones 30 degrees apart close the full circle, with one of them on the line to the
  // centre.
  const double inward = direction_to(from, orbit_turn::centre);
  for (int i = 0; i < 12; ++i) fling_bone(from, inward + 30 * i);
}

void fire_blue_fan(Vec2 from, Vec2 target) {
  const double aim = direction_to(from, target);
  for (int i = -3; i <= 3; ++i) fling_bone(from, aim + 10 * i).color = FlyColor::blue;
}

/// The seventh fan lies on the first, so the one aimed at the arena is twice as thick.
void fire_orange_star(Vec2 from) {
  const double inward = direction_to(from, orbit_turn::centre);
  for (int fan = 0; fan < 7; ++fan) {
    for (int i = 0; i < 7; ++i) {
      // Each fan spans 60 degrees, so its last bone shares a direction with the first of the next
      // fan. It is released at 15 + 3 * 6 = 33 and the other at 15, so they do not leave together.
      fling_bone(from, inward + 60 * fan + 10 * i, {.reach = 60, .release_delay = 15 + 3 * i})
          .color = FlyColor::orange;
    }
  }
}

}  // namespace

void battle_turn_quib_1_8::on_preparation() {
  say(line_never_satisfied);
  soul().moveable = true;
  Battle_SetBoardSize({65, 65, 160, 160, 10});
  make_soul_blue();
}

void battle_turn_quib_1_8::run_timeline() {
  if (at(1)) slide_boxes_in();
  if (every(60, {.from = 1, .to = 721})) send_platforms(40, 2, /*sticky=*/true);
  if (at(50)) start_orbit();
  if (during({.from = 50, .to = 740})) advance_orbit();
  if (every(100, {.from = 50, .to = 650})) blast_from_either_side();
  // Both colours are drawn now, but `b` starts to flicker 60 frames later. For the first round `a`
  // settles at 60 + 20 = 80 and bursts at 90; `b` settles at 140 and bursts at 150. The flicker
  // must end before the burst.
  if (every(120, {.from = 60, .to = 660})) {
    announce_burst(*a, 0);
    announce_burst(*b, 60);
  }
  if (every(120, {.from = 90, .to = 690})) burst(*a);
  if (every(120, {.from = 150, .to = 630})) burst(*b);
  if (at(680)) audio().play(snd_exclamation_0);
  if (at(740)) {
    light_fuses();
    make_soul_red();
    for (auto& platform : all<battle_platform>()) platform.gravity = 0.12;
    audio().play(snd_fall);
  }
  // Has to run before the first spiral wave, which is due in this same frame and reads the saved
  // positions; until then they are all 0.
  if (at(780)) explode_boxes();
  if (every(3, {.from = 780, .to = 840})) send_spiral_wave();
  if (at(820)) create<battle_buttonslot_randomer>();
  if (at(900)) Battle_EndTurn();
}

void battle_turn_quib_1_8::burst(Box& box) {
  puff(box, box.color_frame);
  // Exact matches: a frame still between two colours fits none of them, and the box would puff
  // without firing.
  if (box.color_frame == Color::white) fire_white_ring(box.position());
  if (box.color_frame == blue_frame) fire_blue_fan(box.position(), soul().position());
  if (box.color_frame == orange_frame) fire_orange_star(box.position());
  audio().play(snd_bullet_spread);
  box.color_frame = Color::grey;
}

void battle_turn_quib_1_8::light_fuses() {
  for (auto& box : all<Box>()) {
    // Box `b` was given a sixth colour at 660, with a flicker from 720 to 740. Dropping its tweens
    // keeps that one from competing with the change to red.
    Anim_Destroy(box);
    box.rot = 0;
    flicker_to(Color::red, box);
  }
}

void battle_turn_quib_1_8::explode_boxes() {
  // Must come before the loop below, which overwrites `x`.
  ax = a->x;
  ay = a->y;
  bx = b->x;
  by = b->y;
  for (auto& box : all<Box>()) {
    puff(box, box.color_frame);
    box.x = 1000;
  }
  audio().play(snd_explosion);
}

void battle_turn_quib_1_8::send_spiral_wave() {
  for (const Vec2 eye : {Vec2{ax, ay}, Vec2{bx, by}}) {
    for (int arm = 0; arm < 6; ++arm) {
      // Six arms 60 degrees apart, turned 10 degrees further with each wave. Wave 6 therefore lies
      // on the directions of wave 0, and the 21 waves from 780 to 840 turn the figure by 200
      // degrees in all.
      auto& bone = fling_bone(eye, direction_to(eye, centre) + 60 * arm + 10 * iii);
      bone.color = rng().choose({FlyColor::white, FlyColor::blue, FlyColor::orange});
      fade_in(bone, 10);
    }
  }
  // Counted once for both eyes, so the two spirals turn in step.
  ++iii;
}

void battle_turn_quib_1_8::on_turn_ended() {
  Parent::on_turn_ended();
  Battle_SetMenuDialog(std::string(flavour_do_not_read));
}
