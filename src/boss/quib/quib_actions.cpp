/*
 * Plays the boss's numbered actions by writing his pose fields and starting tweens on him.
 * `advance_action` looks the current action up in a table, calls its function with whole step
 * numbers and adds `_action_speed` to the step on each call. Once the last step is past, the
 * action falls back to idle, and the following call restores the idle pose. Clearing
 * `_auto_wiggle` prevents that return, so the last pose stays. The steps count at half the pace of
 * the tweens at a speed of 0.5, so step 10 comes 20 frames after step 0.
 */
#include "boss/quib/quib_actions.h"

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "battle/controller/fight_sequence.h"
#include "battle/fight/battle_menu_fight_knife.h"
#include "battle/overlays/battle_damage.h"
#include "boss/bullets/battle_pellocblaster_normal_block.h"
#include "boss/quib/battle_enemy_quib.h"
#include "boss/zoom.h"
#include "core/screen/shaker.h"
#include "core/tween/tween.h"
#include "platform/platform.h"

namespace {

using Boss = battle_enemy_quib;
using Slash = battle_menu_fight_anim_knife;

/// What `_action_step` holds once the idle pose has been taken.
constexpr double resting_step = 1;

// What the actions are made of.

void set_body(Boss& boss, QuibBody frame, Vec2 offset = {}) {
  boss._wiggle = QuibSway::still;
  boss._body_image = frame;
  boss._body_x = offset.x;
  boss._body_y = offset.y;
}

/// The changes of scale and place at the height of a squash.
struct Squash {
  double height;
  double width;
  double drop;
};

// Stretches or flattens him for 7 frames and undoes it in the next 7. A height of 0.03 takes the
// vertical scale from 0.5 to 0.53 and back to 0.5.
void squash(Boss& boss, Squash by) {
  const auto there_and_back = [&](double Instance::*field, double from, double change) {
    Anim_Create(boss, field, {.curve = cubic_out, .from = from, .change = change, .frames = 7});
    Anim_Create(boss, field,
                {.curve = cubic_in, .from = from + change, .to = from, .frames = 7, .delay = 7});
  };
  there_and_back(&Instance::image_scale_y, Boss::normal_scale, by.height);
  there_and_back(&Instance::image_scale_x, Boss::normal_scale, by.width);
  // The scales return to a constant, but y returns to the height read here, so a squash has to
  // begin while he stands at his resting height.
  there_and_back(&Instance::y, boss.y, by.drop);
}

void rattle(Boss& boss) {
  audio().play(snd_noise);
  Shaker_Create(boss, &Instance::x, {.distance = 3, .speed = 3});
}

struct Cut {
  double angle;
  double speed = 2;
  double length = 1.5;
};

// Changes the look of a slash but not its place, so it also serves for slashes that exist before
// the action starts.
void shape_slash(Slash& slash, Cut cut) {
  slash.image_angle = cut.angle;
  slash.image_speed = cut.speed;
  slash.image_scale_y = cut.length;
}

void slash_at(Vec2 place, Cut cut) { shape_slash(create<Slash>(place.x, place.y), cut); }

void close_in() {
  zoom_camera({.curve = quint_out, .from = 1, .to = 0.7, .frames = 60});
  Anim_Create(the<camera>(), &Instance::y,
              {.curve = quint_out, .from = 240, .to = 190, .frames = 60});
}

// Starts from the values that `close_in` ends on. `final_block` calls this 40 frames into that
// 60-frame move, when a quint-out curve has about 0.4 percent left to go, so the two join without
// a visible jump.
void pull_back() {
  zoom_camera({.curve = expo_out, .from = 0.7, .to = 1, .frames = 50});
  Anim_Create(the<camera>(), &Instance::y,
              {.curve = expo_out, .from = 190, .to = 240, .frames = 50});
}

// The shield and the slashes that hit it share this point, so that they stay together.
Vec2 guard_point(const Boss& boss) { return boss.position() + Vec2{-8, -15}; }

void raise_shield(const Boss& boss) {
  const Vec2 place = guard_point(boss);
  create<battle_pellocblaster_normal_block>(place.x, place.y, boss.depth - 1);
}

void let_miss(const Boss& boss) { show_miss({boss.x, boss.y - 130}); }

// The actions. Each is called once for every whole step, so on every other frame.

void slam_left(Boss& boss, int step) {
  // He leans to the right for steps 0 to 2, swings over to -5 at step 3 and is centred again by
  // step 5. The table lets the action run to step 10, so the remaining steps hold that pose.
  if (step == 0) set_body(boss, QuibBody::arm_right);
  if (step == 1) boss._body_x = 2;
  if (step == 2) boss._body_x = 3;
  if (step == 3) {
    boss._body_x = -5;
    boss._head_x = -3;
    boss._body_image = QuibBody::arm_left;
  }
  if (step == 4) {
    boss._body_x = -3;
    boss._head_x = -1;
    boss._body_image = QuibBody::neutral;
  }
  if (step == 5) boss._body_x = boss._head_x = 0;
}

void slam_right(Boss& boss, int step) {
  if (step == 0) set_body(boss, QuibBody::neutral);
  if (step == 1) boss._body_x = -1;
  if (step == 2) boss._body_x = -2;
  if (step == 3) {
    boss._body_x = 5;
    boss._body_image = QuibBody::arm_left;
  }
  if (step == 4) {
    boss._body_x = 4;
    boss._body_image = QuibBody::arm_right;
  }
  if (step == 5) boss._body_x = 0;
}

void slam_up(Boss& boss, int step) {
  if (step == 0) {
    set_body(boss, QuibBody::arm_down, {0, 3});
    // The negative drop lifts him while he stretches; `slam_down` uses the opposite signs to press
    // him down.
    squash(boss, {.height = 0.03, .width = -0.01, .drop = -4});
  }
  if (step == 1) boss._body_y = 2;
  if (step == 2) {
    boss._body_y = -1;
    boss._body_image = QuibBody::arm_rising;
  }
  if (step == 3) boss._body_y = 0;
  if (step == 5) boss._body_image = QuibBody::arm_up;
}

void slam_down(Boss& boss, int step) {
  if (step == 0) set_body(boss, QuibBody::arm_up, {0, -1});
  if (step == 1) {
    boss._body_y = -3;
    squash(boss, {.height = -0.03, .width = 0.01, .drop = 4});
  }
  if (step == 2) boss._body_image = QuibBody::arm_falling;
  if (step == 2 || step == 3) boss._body_y = 1;
  if (step == 5) {
    boss._body_y = 0;
    boss._body_image = QuibBody::arm_down;
  }
}

// The move is relative to where he stands. It takes 20 frames, which is ten steps at the usual
// speed, so one slide of `dodge` is over when the next begins. Its four distances, -130, 130, 130
// and -130, add up to zero.
void slip_sideways(Boss& boss, double distance) {
  Anim_Create(boss, &Instance::x, {.curve = cubic_out, .change = distance, .frames = 20});
  // The word is placed from his position before the slide, where the slash lands.
  let_miss(boss);
}

void hop_back(Boss& boss) {
  // The way down is delayed and needs a fixed target, so the ground is noted before the first
  // tween moves him. He rises 15 in 15 frames, hangs until frame 20 and lands at frame 40.
  const double ground = boss.y;
  Anim_Create(boss, &Instance::y, {.curve = cubic_out, .change = -15, .frames = 15});
  Anim_Create(boss, &Instance::y,
              {.curve = cubic_out, .from = ground - 15, .to = ground, .frames = 20, .delay = 20});
  Anim_Create(boss, &Boss::alpha, {.curve = cubic_out, .from = 1, .to = 0.6, .frames = 10});
  Anim_Create(boss, &Boss::alpha,
              {.curve = cubic_out, .from = 0.6, .to = 1, .frames = 10, .delay = 20});
}

/// Left, back, right and back, with a slash on his heels each time; the last two he hops away from.
void dodge(Boss& boss, int step) {
  // Worked out anew at each step, so a slash lands where he is standing before the slide that
  // starts after it.
  const Vec2 chest{boss.x, boss.y - 25};
  if (step == 0) {
    Battle_SetMenuFightAnimTime(80);
    set_body(boss, QuibBody::neutral);
    boss._head_image = QuibHead::narrowed;
    // Reshapes the slashes that are already there; the later ones are created by `slash_at`.
    for (auto& slash : all<Slash>()) shape_slash(slash, {225});
    slip_sideways(boss, -130);
  }
  if (step == 10) {
    slash_at(chest, {45});
    slip_sideways(boss, 130);
  }
  if (step == 20) {
    slash_at(chest, {135});
    boss._head_image = QuibHead::wry;
    slip_sideways(boss, 130);
  }
  if (step == 30) {
    slash_at(chest, {315});
    slip_sideways(boss, -130);
  }
  if (step == 40) {
    // The hop returns to a ground height noted at its start, which would be wrong if he went on
    // following the arena. This action does not set the flag again.
    boss._follow_board = false;
    slash_at(chest, {45});
    slash_at(chest, {315});
    boss._head_image = QuibHead::sidelong;
    boss._body_image = QuibBody::hand_raised;
    hop_back(boss);
  }
}

void dismiss_shield() {
  const auto shields = all<battle_pellocblaster_normal_block>();
  // With no start given, the shields move up from wherever they are. They are found by class, so
  // this action keeps no reference to the one that it raised.
  Anim_Create(shields, &Instance::y, {.curve = quad_in, .change = -240, .frames = 40});
  Anim_Create(shields, &Instance::image_angle,
              {.curve = quad_in, .from = 0, .to = -20, .frames = 40});
}

/// A skull takes a flurry of slashes for him.
void block(Boss& boss, int step) {
  if (step == 0) {
    Battle_SetMenuFightAnimTime(100);
    set_body(boss, QuibBody::neutral);
    boss._head_image = QuibHead::eyes_shut;
    for (auto& slash : all<Slash>()) shape_slash(slash, {.angle = 135, .length = 1});
    close_in();
    raise_shield(boss);
  }
  // Steps 0, 2, 4 and so on up to 16 give nine slashes, each at a random angle, one every four
  // frames at the usual speed.
  if (step <= 16 && step % 2 == 0) {
    slash_at(guard_point(boss), {.angle = rng().real(0, 360), .speed = 2.5});
  }
  if (step == 27) pull_back();
  if (step == 45) dismiss_shield();
}

void step_aside(Boss& boss, int step) {
  if (step == 0) {
    Battle_SetMenuFightAnimTime(50);
    set_body(boss, QuibBody::neutral);
    boss._head_image = QuibHead::wry;
    squash(boss, {.height = -0.05, .width = 0.04, .drop = 6});
    Anim_Create(boss, &Instance::x, {.curve = sine_in, .change = -100, .frames = 16});
    for (auto& slash : all<Slash>()) slash.image_scale_y = 1.5;
    let_miss(boss);
  }
  if (step == 8) {
    // The slide and the shaker both write x, so the slide is ended before the shaker takes over.
    // Step 8 comes 16 frames after step 0, just as the slide has run its length.
    Anim_Destroy(boss, &Instance::x);
    rattle(boss);
  }
  if (step == 20) {
    // This takes 30 frames, or 15 steps, and so ends at step 35, before the last step, 40. Only
    // then does the table's `returns_home` put x exactly on its home value.
    Anim_Create(boss, &Instance::x, {.curve = sine_in_out, .change = 100, .frames = 30});
  }
}

void shrug(Boss& boss, int step) {
  if (step == 0) {
    // `set_body` is not used here, so he shrugs with whatever body frame he has; only the sway and
    // the vertical displacements are cleared.
    boss._wiggle = QuibSway::still;
    boss._head_y = boss._body_y = 0;
    squash(boss, {.height = -0.03, .width = 0.03, .drop = 3});
  }
  if (step == 4) rattle(boss);
}

/// Two crossing slashes, which the skull does not survive.
void final_block(Boss& boss, int step) {
  if (step == 0) {
    Battle_SetMenuFightAnimTime(100);
    set_body(boss, QuibBody::neutral);
    boss._head_image = QuibHead::narrowed;
    // Keeps `advance_action` from going back to idle, so he holds the closing pose and his x is
    // not reset.
    boss._auto_wiggle = false;
    close_in();
    // The existing slashes are moved and turned before the crossing one is created. After it, the
    // loop would turn that one to 315 as well, and there would be no cross.
    for (auto& slash : all<Slash>()) {
      slash.y += 15;
      shape_slash(slash, {315});
    }
    slash_at({320, boss.y - 15}, {45});
    raise_shield(boss);
  }
  if (step == 20) {
    pull_back();
    boss._head_image = QuibHead::eyes_shut;
  }
}

// One row of the table: the function to play, the last step on which it may be called, and whether
// x is set back to `home_x` when the action gives way to idle.
struct Action {
  void (*play)(Boss&, int step);
  double last_step;
  bool returns_home = false;
};

/// In the order of `quib_action`, from 1.
constexpr Action actions[] = {
    {slam_left, 10},        {slam_right, 10},  {slam_up, 10},
    {slam_down, 10},        {dodge, 55, true}, {block, 50, true},
    {step_aside, 40, true}, {shrug, 20, true}, {final_block, 50, true},
};

void take_idle_pose(Boss& boss) {
  // `set_body` stops the sway, so it has to come before the line that starts the idle sway.
  set_body(boss, QuibBody::neutral);
  boss._body_sprite = spr_quib_body;
  boss._head_image = QuibHead::neutral;
  boss._wiggle = QuibSway::idle;
  // Marks the pose as taken, so later idle frames leave him alone. `perform` sets the step to 0,
  // so asking for idle through it takes the pose again.
  boss._action_step = resting_step;
}

}  // namespace

void advance_action(Boss& boss) {
  // Idle is 0 and has no row, so it becomes -1 and takes the branch below, as does a number beyond
  // the table.
  const int index = static_cast<int>(boss._action) - 1;
  if (index < 0 || index >= std::ssize(actions)) {
    if (boss._action_step != resting_step) take_idle_pose(boss);
    return;
  }

  const Action& action = actions[index];
  if (boss._action_step <= action.last_step) {
    const int step = round_to_int(boss._action_step);
    // Plays a step only when the sum is exactly whole. Halves and quarters add up exactly in
    // binary, but a speed such as 0.3 would miss steps.
    if (boss._action_step == step) action.play(boss, step);
    boss._action_step += boss._action_speed;
  } else if (boss._auto_wiggle) {
    // The step is left past the end, for example at 10.5, which differs from `resting_step` and so
    // makes the next call take the idle pose.
    boss._action = quib_action::idle;
    if (action.returns_home) boss.x = Boss::home_x;
  }
}

void show_miss(Vec2 place) { create<battle_damage>(place.x, place.y).damage = battle_damage::miss; }
