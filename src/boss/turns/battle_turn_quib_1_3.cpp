// Turn 3: bursts from three sides of a small arena, which then jumps aside and flings the soul
// against its wall; at last, pieces of arena carry columns of bones into a narrow shaft.
#include <numbers>

#include "battle/arena/battle_board_extra_rect.h"
#include "boss/bullets/makers.h"
#include "boss/lines/early_lines.h"
#include "boss/turns/boss_turn.h"
#include "boss/turns/patterns.h"
#include "core/player/player.h"

// The timeline is split into three acts that are all called each time, and each picks out its own
// frames of the shared time. Some helpers work on whatever bones or pockets are alive, so they
// depend on what earlier steps have left on the field.
class battle_turn_quib_1_3 : public boss_turn {
  INSTANCE_CLASS(battle_turn_quib_1_3, boss_turn);

  enum class WallSide { none, left, right };

  BulletType c = BulletType::white;  ///< Shared by all the coloured rows.
  // The side that carry_wall_in() fills with bones; none until it draws one on frame 840.
  WallSide rm = WallSide::none;

  void on_preparation() override;
  void on_turn_ended() override;

 private:
  void run_timeline() override;
  void run_bursts();
  void run_throw();
  void run_shaft();

  void raise_coloured_rows();
  double winding_gap_y() const;
  void carry_wall_in();
};

DEFINE_CLASS(battle_turn_quib_1_3, c, rm);

namespace {

using Pocket = battle_board_extra_rect;

/// Three rows that climb diagonally, the middle one against the others.
void raise_rows(double spacing, Bone bone) {
  bone.y = 410;
  bone.vspeed = -3;
  // The bone is a copy used as a template: each pass changes its place and speed and makes ten
  // from it. Equal speeds across and up give the diagonal. A row starts lower by the spacing, so
  // at a speed of 3 it arrives later, about 17 frames for a spacing of 50 and 8 for 25.
  for (const Lane row : {Lane{80, -3}, Lane{20, 3}, Lane{200, -3}}) {
    bone.hspeed = row.hspeed;
    for (int i = 0; i < 10; ++i) {
      bone.x = row.x + 55 * i;
      Battle_MakeBoneH(bone);
    }
    bone.y += spacing;
  }
}

/// The strip ends without its usual sound.
void warn_quietly(Rect area) { warn_of(area).sound = false; }

void cross_tall_bones(BulletType type) {
  audio().play(snd_bone_out);
  for (const auto [x, hspeed] : {Lane{250, 5}, Lane{390, -5}}) {
    Battle_MakeBoneBottom(
        {.x = x, .length = 80, .hspeed = hspeed, .type = type, .auto_destroy = true});
  }
}

void drop_spinning_cross() {
  constexpr Bone arm{
      .x = 320, .y = 160, .length = 120, .rotate = 6.8, .auto_destroy = true, .duration = 100};
  // Both arms get the same spin and the same path, which holds them together as one cross. They
  // are back at the top after 95 frames, within their duration of 100.
  for (auto* bone : {&Battle_MakeBoneH(arm), &Battle_MakeBoneV(arm)}) {
    tween_through(*bone, &Instance::y,
                  {{.curve = sine_out, .to = 360, .frames = 45, .delay = 5},
                   {.curve = sine_in, .to = 160, .frames = 45, .delay = 50}});
  }
}

/// They slam down on the left, then cross the arena one by one.
void drop_gate() {
  for (int i = 0; i < 3; ++i) {
    auto& bone = Battle_MakeBoneV({.x = 261.0 + 12 * i,
                                   .y = 320,
                                   .length = 120,
                                   .type = blue_or_orange(),
                                   .auto_destroy = true,
                                   .duration = 100});
    slide_in(bone, {.curve = sine_in, .change = 130, .frames = 5});
    // The rightmost bone leaves first, after 10 frames, and the leftmost last, after 40, so none
    // has to pass through another.
    Anim_Create(bone, &Instance::hspeed,
                {.curve = sine_in, .to = 5, .frames = 30, .delay = 40.0 - 15 * i});
  }
}

void unfold(Pocket& pocket, double half_height, double half_width) {
  resize(pocket, {half_height, half_height, half_width, half_width},
         {.curve = quad_out, .frames = 30});
}

/// It spins out to the left, swings back to knock the arena aside, and tumbles away.
void swing_hammer() {
  auto& hammer = Battle_CreateBoardExtraRect({.x = 230, .y = 320});
  tween_through(hammer, &Pocket::angle,
                {{.curve = quad_out, .to = 270, .frames = 60},
                 {.curve = quad_in, .to = 135, .frames = 15, .delay = 90},
                 {.curve = quad_out, .to = 395, .frames = 60, .delay = 105}});
  // The hammer is sent on frame 225 and swings back from 315 to 330. That is the frame on which
  // run_throw() plays the thud and pushes the arena away, so the two timings have to change
  // together.
  tween_through(hammer, &Instance::x,
                {{.curve = quad_out, .to = 110, .frames = 60},
                 {.curve = quad_in, .to = 220, .frames = 15, .delay = 90}});
  Anim_Create(hammer, &Instance::hspeed, {.curve = quad_out, .to = -3, .frames = 5, .delay = 105});
  Anim_Create(hammer, &Instance::gravity, {.to = 0.2, .delay = 105});
  unfold(hammer, 20, 20);
}

void burst_from_ceiling() {
  for (int i = 0; i <= 12; ++i) {
    slide_in(Battle_MakeBoneTop(
                 {.x = 288.0 + 12 * i, .length = 100, .auto_destroy = true, .duration = 100}),
             {.curve = quad_out, .change = 110, .frames = 20, .delay = 2.0 * i});
  }
}

void cross_blasters() {
  Battle_MakePB_Normal(
      {.from = {-20, 280, -90}, .to = {180, 245, 45}, .delay = 8, .scale = {2, 2.2}, .beam = 30});
  Battle_MakePB_Normal(
      {.from = {660, 280, 90}, .to = {460, 245, -45}, .delay = 8, .scale = {2, 2.2}, .beam = 30});
}

void sweep_overhead() {
  for (int i = 0; i < 3; ++i) {
    slide_in(Battle_MakeBoneTop({.x = 250.0 - 12 * i,
                                 .length = 105,
                                 .hspeed = 5,
                                 .auto_destroy = true,
                                 .duration = 50}),
             {.curve = quad_out, .change = 60, .frames = 20, .delay = 1.0 * i});
  }
}

/// Two pieces of arena swing out to either side, and come back with whatever stands there.
void send_carriers(double half_width) {
  for (const double side : {-1, 1}) {
    auto& carrier = Battle_CreateBoardExtraRect({.x = 320 + 40 * side, .y = 320, .angle = 45});
    unfold(carrier, 65, half_width);
    Anim_Create(carrier, &Pocket::angle, {.curve = quad_out, .to = 0, .frames = 30});
    // The carriers come to rest at 160 and 480 before they turn back. The bones they carry are
    // placed around those two positions by the callers.
    Anim_Create(carrier, &Instance::x, {.curve = quad_out, .change = 120 * side, .frames = 30});
    Anim_Create(carrier, &Instance::hspeed,
                {.curve = quad_in, .to = -6 * side, .frames = 30, .delay = 30});
  }
}

/// The bones set off a frame after their carriers, whose pieces lag by as much.
void pull_bones_in() {
  // Takes all the bones alive, so it must be called after the new ones are made. Bones of the
  // previous group, made 90 frames earlier with a duration of 100, are gone before the delay of 31
  // is over.
  for (auto& bone : all<battle_bullet_bone>()) {
    Anim_Create(
        bone, &Instance::hspeed,
        {.curve = quad_in, .from = 0, .to = bone.x <= 320 ? 6 : -6, .frames = 30, .delay = 31});
  }
}

void carry_columns_in() {
  send_carriers(12);
  // Drawn once for all four columns, so the slits from both sides meet at the same height.
  const double gap_y = rng().real(300, 340);
  for (const double x : {154, 166, 474, 486}) {
    Battle_MakeBoneTwoV({.x = x, .y = gap_y, .gap = 18, .duration = 100});
  }
  pull_bones_in();
}

/// A carrier that reaches the shaft merges into it, while its bones fly on.
void dock_carriers() {
  for (auto& carrier : all<Pocket>()) {
    // The bounds are the edges of the shaft. New carriers start at 280 and 360, outside them, and
    // so are not stopped at birth. At a speed of 6 a returning carrier cannot jump over a span of
    // 40.
    if (carrier.x < 300 || carrier.x > 340) continue;
    carrier.hspeed = 0;
    carrier.x = 320;
  }
}

void halt_everything() {
  for (auto& carrier : all<Pocket>()) carrier.hspeed = 0;
  for (auto& bone : all<battle_bullet_bone>()) bone.hspeed = 0;
}

}  // namespace

void battle_turn_quib_1_3::on_preparation() {
  say(line_timelines);
  soul().moveable = true;
  Battle_SetBoardSize({65, 65, 65, 65});
  make_soul_red();
}

void battle_turn_quib_1_3::run_timeline() {
  run_bursts();
  run_throw();
  run_shaft();
  if (at(940)) Battle_EndTurn();
}

void battle_turn_quib_1_3::run_bursts() {
  // Read afresh on each call, so the warning strips below follow the arena as it is on that frame.
  const auto [left, top, right, bottom] = arena().inner_area();
  if (at(1)) {
    quib().perform(quib_action::slam_up);
    quib()._auto_wiggle = false;
    raise_rows(50, {.length = 20, .duration = 100});
  }
  if (at(50)) raise_coloured_rows();
  if (at(80)) warn_quietly({left, bottom - 59, right - 1, bottom - 1});
  if (at(90)) {
    Battle_SlamDown();
    // Used as a delayed switch: the flag is set back to 1 ten frames after the slam.
    Anim_Create(quib(), &battle_enemy_quib::_auto_wiggle, {.to = 1, .delay = 10});
    burst_from_floor({.length = 70, .rise = 70, .rise_frames = 15, .delay = 20, .duration = 100});
  }
  if (at(120)) cross_tall_bones(BulletType::orange);
  if (at(140)) {
    cross_tall_bones(BulletType::blue);
    drop_spinning_cross();
  }
  if (at(190)) {
    audio().play(snd_ding);
    make_soul_red();
  }
  if (at(200)) warn_quietly({left - 1, top - 1, left + 37, bottom - 1});
  if (at(225)) {
    drop_gate();
    swing_hammer();
  }
  if (at(230)) thud();
  if (at(250)) warn_quietly({left + 29, top - 1, right + 1, bottom - 21});
  if (at(290)) burst_from_ceiling();
}

void battle_turn_quib_1_3::run_throw() {
  if (at(315)) quib().perform(quib_action::slam_right);
  if (at(330)) {
    thud();
    Anim_Create(arena(), &Instance::x, {.curve = sine_in, .to = 510, .frames = 5});
  }
  if (at(335)) BlueSoulControl(Gravity::right, 20);
  if (every(4, {.from = 340, .to = 408})) {
    Battle_MakeBoneTwoV(
        {.x = 320, .y = winding_gap_y(), .speed = 8, .gap = 20, .auto_destroy = true});
  }
  if (at(390)) {
    // A slow return that ends on frame 540, before run_shaft() narrows the arena around its middle
    // on 555.
    Anim_Create(arena(), &Instance::x, {.to = 320, .frames = 150});
    // The price of riding the hammer off the screen.
    if (soul().y >= 480) Player_Hurt(999);
  }
  if (every(4, {.from = 412, .to = 480})) {
    Battle_MakeBoneTwoV({.x = 780, .y = winding_gap_y(), .speed = -12, .gap = 20, .duration = 80});
  }
  if (at(500)) cross_blasters();
  if (at(530)) {
    Battle_SlamDown();
    quib()._auto_wiggle = false;
    sweep_overhead();
  }
}

void battle_turn_quib_1_3::run_shaft() {
  if (at(555)) Battle_SetBoardSize({65, 65, 20, 20});
  if (during({.from = 570, .to = 860})) dock_carriers();
  if (every(90, {.from = 570, .to = 750})) carry_columns_in();
  if (at(660)) Battle_SlamUp();
  if (at(750)) {
    Battle_SlamDown();
    quib()._auto_wiggle = true;
  }
  if (at(840)) {
    Battle_MakePB_Normal(
        {.from = {320, -20, 0}, .to = {320, 200, 0}, .delay = 20, .scale = {1.5, 1.5}, .beam = 30});
    carry_wall_in();
  }
  // The carriers sent on frame 840 miss dock_carriers(), which stops at 860. By now they have come
  // to about 280 and 360, and with a half-width of 24 they reach over the shaft's edges at 300 and
  // 340. Stopping them here leaves them joined to its sides.
  if (at(910)) halt_everything();
}

void battle_turn_quib_1_3::raise_coloured_rows() {
  c = blue_or_orange();
  raise_rows(25, {.length = 30, .type = c, .auto_destroy = true});
}

double battle_turn_quib_1_3::winding_gap_y() const {
  // The gap's centre swings between 295 and 345, once in about 75 frames. Pairs made 4 frames
  // apart each take a slightly different height and together form a winding passage. As it depends
  // on time alone, the second run of pairs carries on the same wave.
  return 320 + 25 * std::sin(time / 12.0 - 2 * std::numbers::pi / 5);
}

/// One carrier comes back full of bones; the other is the only shelter from the beam.
void battle_turn_quib_1_3::carry_wall_in() {
  send_carriers(24);
  rm = rng().choose({WallSide::left, WallSide::right});
  // Four bones 12 apart are centred on the resting place of a carrier: 142 to 178 around 160, or
  // 462 to 498 around 480.
  const double first_x = rm == WallSide::left ? 142 : 462;
  for (int i = 0; i < 4; ++i) {
    Battle_MakeBoneV({.x = first_x + 12 * i, .y = 320, .length = 120, .auto_destroy = true});
  }
  pull_bones_in();
}

void battle_turn_quib_1_3::on_turn_ended() {
  destroy_all<battle_bullet>();
  destroy_all<battle_board_extra_rect>();
  Parent::on_turn_ended();
  Battle_SetMenuDialog(std::string(flavour_dust));
}
