/*
 * Turns fingers on fixed screen zones into key presses. Each step, touched_keys maps the held
 * fingers to a set of keys, by angle on the left side and by column on the right, and on_step
 * presses those and releases the other owned keys. The result is also kept in a field for each
 * key, from which on_destroy knows what to let go.
 */
#include "touch/mobilekey.h"

#include <utility>
#include <vector>

#include "assets/sprites.h"
#include "platform/platform.h"
#include "touch/touch_depth.h"

DEFINE_CLASS(mobilekey, cu, cd, cl, cr, cz, cx, cg, zelko);

namespace {

constexpr std::pair<Key, double mobilekey::*> owned_keys[] = {
    {Key::f2, &mobilekey::zelko}, {Key::z, &mobilekey::cz},     {Key::x, &mobilekey::cx},
    {Key::c, &mobilekey::cg},     {Key::right, &mobilekey::cr}, {Key::up, &mobilekey::cu},
    {Key::left, &mobilekey::cl},  {Key::down, &mobilekey::cd}};
constexpr double dpad_right_edge = 400;
constexpr Vec2 dpad_center{140, 360};

// Expects x from 400 up. At (600, 20) it gives F2, at (600, 200) and (650, 20) Z, and between y 50
// and 51 in that last column nothing.
std::vector<Key> action_at(Vec2 at) {
  if (at.x < 480) return {Key::c};
  if (at.x < 560) return {Key::x};
  if (at.x > 640 || at.y >= 51) return {Key::z};
  if (at.y <= 50) return {Key::f2};
  return {};
}

/// The arrows' arcs overlap, so a finger on a diagonal holds two.
std::vector<Key> arrows_at(Vec2 at) {
  constexpr double half_arc = 67.5;
  const double toward = direction_to(dpad_center, at);
  std::vector<Key> arrows;
  for (const auto& [key, middle] :
       {std::pair{Key::right, 0}, {Key::up, 90}, {Key::left, 180}, {Key::down, 270}}) {
    // remainder brings the difference into -180 to 180, so 350 degrees is 10 away from right. At
    // 30 degrees right is 30 off and up 60, so both are held; at 20, up is 70 off and drops out.
    if (std::abs(std::remainder(toward - middle, 360)) <= half_arc) arrows.push_back(key);
  }
  return arrows;
}

}  // namespace

void mobilekey::on_create() {
  persistent = true;
  depth = touch_controls_depth;
}

std::set<Key> mobilekey::touched_keys() {
  std::set<Key> keys;
  bool dpad_taken = false;
  for (int finger = 0; finger < touch_count; ++finger) {
    const Touch touch = input().touch(finger);
    const bool on_dpad = touch.position.x < dpad_right_edge;
    // The first held finger left of x 400 takes the d-pad, and later ones there are skipped. A
    // finger that is not held is rejected before the exchange, so it cannot claim the d-pad.
    if (!touch.held || (on_dpad && std::exchange(dpad_taken, true))) continue;
    for (const Key key : on_dpad ? arrows_at(touch.position) : action_at(touch.position)) {
      // A tap on a key that another finger holds must still count as a press.
      if (touch.pressed) input().release(key);
      // The finger that has just restarted the game must not restart it again.
      if (touch.pressed || key != Key::f2 || input().key(key).held) keys.insert(key);
    }
  }
  return keys;
}

void mobilekey::on_step() {
  const std::set<Key> keys = touched_keys();
  for (const auto& [key, state] : owned_keys) {
    this->*state = keys.contains(key) ? touched : untouched;
    if (this->*state == touched) {
      input().press(key);
    } else {
      input().release(key);
    }
  }
}

void mobilekey::on_destroy() {
  for (const auto& [key, state] : owned_keys) {
    if (this->*state == touched) input().release(key);
  }
}

void mobilekey::on_draw_gui_end() {
  constexpr std::pair<Rect, Color> marks[] = {{{400, 460, 480, 480}, Color::dark_green},
                                              {{480, 420, 560, 460}, Color::orange},
                                              {{560, 420, 640, 460}, Color::cyan},
                                              {{560, 0, 640, 30}, Color::white}};
  for (const auto& [area, color] : marks) draw::rounded_rectangle(area, 5, color, 0.5);
  draw::sprite(spr_mobile_cry, 0, {.x = 76, .y = 296, .scale_x = 2, .scale_y = 2, .alpha = 0.41});
}
