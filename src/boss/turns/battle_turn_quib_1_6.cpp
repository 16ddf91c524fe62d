// Turn 6: two circling boxes throw spinning crosses, then flying bones, at a soul that hops between
// wide platforms. At last the crosses turn orange and fall, and the boxes fire fans at the arena.
#include "battle/bullets/battle_platform.h"
#include "boss/bullets/makers.h"
#include "boss/lines/late_lines.h"
#include "boss/menu/battle_buttonslot_randomer.h"
#include "boss/turns/orbit_turn.h"
#include "boss/turns/patterns.h"

// Moves two boxes round a centre on a fixed timeline and throws everything from wherever they are
// at that moment. Up to frame 360 both throw crosses together; after that box `a` changes pace and
// scatters aimed bones, while `b` goes on with crosses. Frame 660 ends the platform part:
// platforms stop, the bones in flight turn orange and fall, the soul turns red, and the boxes fire
// fans inwards. They shrink after their last fan and are then moved out of sight as the closing
// blasts begin.
class battle_turn_quib_1_6 : public orbit_turn {
  INSTANCE_CLASS(battle_turn_quib_1_6, orbit_turn);

  bool sticky = false;  ///< Of the next pair of platforms.

  void on_preparation() override;
  void on_turn_ended() override;

 private:
  void run_timeline() override;
  void hurry_box_a_later();
  void throw_crosses(int count);
  void scatter_aimed_bones();
  void drop_everything();
  void fire_fans();
};

DEFINE_CLASS(battle_turn_quib_1_6, sticky);

namespace {

/// From here on, box `a` throws flying bones in place of crosses.
constexpr int last_frame_of_crosses = 360;

void throw_cross(Vec2 from, double direction) {
  // Both arms share one centre, spin, direction and speed, which keeps them together as a cross in
  // flight.
  const Bone arm{
      .x = from.x, .y = from.y, .length = 20, .out = true, .rotate = 3, .auto_destroy = true};
  for (auto* bone : {&Battle_MakeBoneH(arm), &Battle_MakeBoneV(arm)}) {
    bone->direction = direction;
    bone->speed = 2;
  }
}

void shrink_boxes() {
  for (auto& box : all<orbit_turn::Box>()) {
    resize(box, {}, {.curve = quad_in, .frames = 20});
  }
}

void blast_from_both_sides() {
  Battle_MakePB_Normal({.from = {-130, 120, 180},
                        .to = {50, 320, 90},
                        .delay = 10,
                        .scale = {2.3, 2.6},
                        .beam = 30});
  Battle_MakePB_Normal({.from = {770, 120, 180},
                        .to = {590, 320, 270},
                        .delay = 10,
                        .scale = {2.3, 2.6},
                        .beam = 30});
}

}  // namespace

void battle_turn_quib_1_6::on_preparation() {
  say(line_cannot_look_away);
  soul().moveable = true;
  Battle_SetBoardSize({65, 65, 160, 160, 10});
  make_soul_blue();
}

void battle_turn_quib_1_6::run_timeline() {
  if (at(1)) slide_boxes_in();
  // Runs at 1, 141, 281, 421 and 561, so the second and fourth pairs are the sticky ones.
  if (every(140, {.from = 1, .to = 561})) {
    send_platforms(120, 1.5, sticky);
    sticky = !sticky;
  }
  if (at(50)) {
    start_orbit();
    hurry_box_a_later();
  }
  if (during({.from = 50, .to = 829})) advance_orbit();
  if (every(100, {.from = 60, .to = 660})) throw_crosses(3);
  if (every(100, {.from = 110, .to = 610})) throw_crosses(4);
  if (every(40, {.from = 360, .to = 640})) scatter_aimed_bones();
  if (at(600)) audio().play(snd_exclamation_0);
  if (at(660)) drop_everything();
  if (every(30, {.from = 660, .to = 810})) fire_fans();
  // Comes after the last fan, in the same frame. The 20 frames of shrinking end at 830, when the
  // boxes are moved away; `advance_orbit` stops at 829, so it cannot put them back.
  if (at(810)) shrink_boxes();
  if (at(820)) create<battle_buttonslot_randomer>();
  if (at(830)) {
    blast_from_both_sides();
    for (auto& box : all<Box>()) box.x = 9999;
  }
  if (at(900)) Battle_EndTurn();
}

void battle_turn_quib_1_6::hurry_box_a_later() {
  // Called at frame 50, so the delay ends at 360, the last frame in which `a` throws crosses. A
  // change to one of these numbers needs a change to the others.
  Anim_Create(*this, &Self::ars, {.curve = sine_in, .to = 0.9, .frames = 30, .delay = 310});
  Anim_Create(a, &Box::rot, {.curve = sine_in, .to = -5, .frames = 30, .delay = 310});
}

/// A fan about the line to the soul: an odd one hits a soul that stays, an even one a soul that
/// runs.
void battle_turn_quib_1_6::throw_crosses(int count) {
  const auto throw_from = [count](const Box& box) {
    puff(box);
    // Centres the fan on the aim. Three crosses go at -30, 0 and 30 degrees from it; four go at
    // -45, -15, 15 and 45, which leaves the line to the soul open.
    const double first = direction_to(box.position(), soul().position()) - 15 * (count - 1);
    for (int i = 0; i < count; ++i) throw_cross(box.position(), first + 30 * i);
  };
  if (time <= last_frame_of_crosses) throw_from(*a);
  throw_from(*b);
  audio().play(snd_bullet_spread);
}

void battle_turn_quib_1_6::scatter_aimed_bones() {
  puff(*a);
  audio().play(snd_bullet_spread);
  for (int i = 0; i < 3; ++i) {
    // The aim is taken from the perch and not from the box, so the bone points at where the soul
    // stood at the throw once its 40 frames of travel are over.
    const Vec2 perch = a->position() + Vec2{rng().real(-60, 60), rng().real(-60, 60)};
    Battle_MakeBoneFly({.from = {a->x, a->y, rng().real(-360, 360)},
                        .to = {perch.x, perch.y, direction_to(perch, soul().position())},
                        .move_time = 40});
  }
}

void battle_turn_quib_1_6::drop_everything() {
  // The tween on `ars` ended at 50 + 310 + 30 = 390, so it no longer overwrites this value.
  ars = 1.2;
  brs = -1.2;
  for (auto& platform : all<battle_platform>()) platform.hspeed = 0;
  // Box `b` has thrown three crosses earlier in this same frame, and they fall with the rest.
  for (auto& bone : all<battle_bullet_bone>()) {
    bone.rotate = rng().real(-2, 2);
    bone.type = BulletType::orange;
    bone.gravity = rng().real(0.08, 0.12);
  }
  audio().play(snd_fall);
  make_soul_red();
}

void battle_turn_quib_1_6::fire_fans() {
  audio().play(snd_bullet_spread);
  for (const Box* box : {&*a, &*b}) {
    puff(*box);
    const double inward = direction_to(box->position(), centre);
    // Five bones at -40 to 40 degrees about the line to the centre, wherever the soul is.
    for (int i = -2; i <= 2; ++i) fling_bone(box->position(), inward + 20 * i);
  }
}

void battle_turn_quib_1_6::on_turn_ended() {
  destroy_all<battle_bullet_bone>();
  Parent::on_turn_ended();
  Battle_SetMenuDialog(std::string(flavour_dizzy));
}
