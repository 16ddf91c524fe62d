/*
 * Chooses a figure for the main menu and draws it in layers from a table of builds. The choice
 * falls on creation, and an alarm places the figure a frame later; until then it is invisible.
 * Each step turns a frame counter into sway or breath, which drawing adds to the figure's fixed
 * offsets.
 */
#include "frontend/screens/menu_character.h"

#include <array>
#include <cmath>

#include "assets/sprites.h"
#include "platform/base/random.h"

DEFINE_CLASS(menu_character, character, _head_image, _wiggle_sin, _head_x, _head_y, _body_x,
             _body_y, body_xscale, body_yscale);

namespace {

using Figure = menu_character::Figure;

constexpr int quib_percent = 90;

struct Limb {
  Sprite sprite = {};
  int frame = 0;
  Vec2 offset = {};  ///< In units of two of the sprite's pixels.
};

struct Build {
  Vec2 position;
  double scale;
  Limb head;
  Limb body;
  Limb legs = {};
  double alpha = 1;
};

/// In the order of `Figure`.
constexpr std::array<Build, 4> builds{{
    {.position = {450, 360},
     .scale = 0.65,
     .head = {spr_quib_head, 0, {0, -24}},
     .body = {spr_quib_body, 0, {0, -40}},
     .legs = {spr_quib_leg, 0}},
    {.position = {450, 320},
     .scale = 0.6,
     .head = {spr_green_quib, 0, {-2, 0}},
     .body = {spr_green_quib, 1, {-3, 5}},
     .legs = {spr_green_quib, 2}},
    {.position = {450, 320},
     .scale = 0.08,
     .head = {spr_gray_owl, 0},
     .body = {spr_gray_owl, 1, {-13, 0}},
     .legs = {spr_gray_owl, 2}},
    {.position = {450, 360},
     .scale = 0.6,
     .head = {spr_v2828, 0},
     .body = {spr_v2828, 1},
     .alpha = 0.8},
}};

const Build& build_of(Figure figure) { return builds.at(static_cast<int>(figure)); }

}  // namespace

void menu_character::on_create() {
  depth = -10;
  image_speed = 0;
  visible = false;
  // The 90 values from 0 to 89 keep the default figure, and 90 to 99 pick one of the others.
  if (rng().integer(0, 99) >= quib_percent) {
    character = rng().choose({Figure::green_quib, Figure::grey_owl, Figure::automaton});
  }
  set_alarm(appear, 1);
}

void menu_character::on_alarm(int /*alarm*/) {
  const Build& build = build_of(character);
  visible = true;
  move_to(build.position);
  set_image_scale(build.scale);
  image_alpha = build.alpha;
  _head_image =
      character == Figure::quib ? rng().choose({0, 1, 2, 5, 6, 7, 32, 33}) : build.head.frame;
}

void menu_character::on_step() {
  const double time = ++_wiggle_sin;
  // The 0.6 repeats the automaton's scale in the builds table and must follow it. Width and height
  // swing against each other between 0.58 and 0.62.
  if (character == Figure::automaton) {
    const double breath = std::sin(0.03 * time);
    _head_y = 2 * breath;
    body_xscale = 0.6 + 0.02 * breath;
    body_yscale = 0.6 - 0.02 * breath;
    return;
  }
  const double sway = std::sin(0.1 * time);
  const double bob = std::sin(0.2 * time);
  _body_x = sway;
  _body_y = 0.7 * bob;
  _head_x = 0.3 * sway;
  _head_y = 0.2 * bob;
}

void menu_character::on_draw() {
  const Build& build = build_of(character);
  // Offsets are scaled, then doubled: the quib's body sits 2 * -40 * 0.65 = -52 from the legs in
  // y, before any sway. Passing the body's pose as the base is what makes the head follow the
  // body.
  const auto attached = [&](Pose base, const Limb& limb, Vec2 sway) {
    base.x += 2 * (limb.offset.x * build.scale + sway.x);
    base.y += 2 * (limb.offset.y * build.scale + sway.y);
    return base;
  };
  Pose body = attached(pose(), build.body, {_body_x, _body_y});
  const Pose head = attached(body, build.head, {_head_x + 1, _head_y});
  // Set after the head's pose was taken from the body's, so the breathing doesn't stretch the
  // head.
  if (character == Figure::automaton) {
    body.scale_x = body_xscale;
    body.scale_y = body_yscale;
  }

  // Later sprites cover earlier ones, so the owl's head has to be drawn before its body.
  const bool head_is_behind = character == Figure::grey_owl;
  draw::sprite(build.legs.sprite, build.legs.frame, pose());
  if (head_is_behind) draw::sprite(build.head.sprite, _head_image, head);
  draw::sprite(build.body.sprite, build.body.frame, body);
  if (!head_is_behind) draw::sprite(build.head.sprite, _head_image, head);
}
