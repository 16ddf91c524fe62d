/*
 * Puts the pad's buttons, stick and settings key over the game as on-screen keys, and draws them.
 * on_create loads the saved layout and adds the keys; each step then moves the knob, counts
 * settings presses and fades the settings page. `edit` steers the rest. At 0 the keys play the
 * game. Above 0 the game keys are left out, the controls follow the finger, and the keys are
 * rebuilt in each step from the layout fields that dragging and the page have changed.
 */
#include "touch/mobilecontrols.h"

#include <algorithm>

#include "assets/sounds.h"
#include "assets/sprites.h"
#include "platform/platform.h"
#include "touch/pad_settings_page.h"
#include "touch/touch_depth.h"

DEFINE_CLASS(mobilecontrols, zx, zy, xx, xy, cx, cy, analog_posx, analog_posy, button_scale,
             analog_scale, joystick_type, controls_opacity, edit, analog_center_x, analog_center_y,
             arrowkeys_area_size, arrowkeys_back_area_size, black_fade, text_black_fade,
             button_colour);

namespace {

// Key codes that only the pad itself reads. A marker lies under its control, to drag it by.
constexpr Key settings_key{92};
constexpr Key stick_marker{93};
constexpr Key stick_key{126};

// It spans x -50 to -12, left of the picture, so it covers no part of the game.
constexpr Rect settings_area = Rect::sized(-50, 5, 38, 50);
constexpr int presses_to_save = 3;

struct Button {
  Key key;
  Key marker;
  Sprite sprite;
  double PadLayout::*x;
  double PadLayout::*y;
};

constexpr Button buttons[] = {
    {Key::z, Key{125}, spr_z_button_mobile, &PadLayout::zx, &PadLayout::zy},
    {Key::x, Key{124}, spr_x_button_mobile, &PadLayout::xx, &PadLayout::xy},
    {Key::c, Key{94}, spr_c_button_mobile, &PadLayout::cx, &PadLayout::cy},
};

bool is_down(Key key) { return input().key(key).held; }

void remove_keys() {
  for (const Button& button : buttons) {
    input().remove_on_screen_keys(button.key);
    input().remove_on_screen_keys(button.marker);
  }
  for (const Key key :
       {settings_key, stick_marker, stick_key, Key::up, Key::down, Key::left, Key::right}) {
    input().remove_on_screen_keys(key);
  }
}

// Moves by a tenth of `full` a frame: with 0.4 the opacity gains 0.04 a frame and is complete
// after ten. The clamp lets this run in every step without leaving the range.
void fade(double& opacity, bool shown, double full) {
  constexpr int frames = 10;
  opacity = std::clamp(opacity + (shown ? full : -full) / frames, 0.0, full);
}

}  // namespace

void mobilecontrols::on_create() {
  persistent = true;
  depth = touch_controls_depth;
  static_cast<PadLayout&>(*this) = load_pad_layout();
  // Until the first step the knob would otherwise be at (0, 0) and not on the loaded base.
  move_knob();
  scr_add_keys();
}

void mobilecontrols::on_cleanup() { remove_keys(); }

void mobilecontrols::scr_add_keys() const {
  remove_keys();
  input().add_on_screen_key(settings_area, settings_key);
  input().add_on_screen_key(stick_base(), stick_marker);
  for (const Button& button : buttons) {
    const Rect area = button_area({this->*button.x, this->*button.y});
    input().add_on_screen_key(area, button.marker);
    if (edit == 0) input().add_on_screen_key(area, button.key);
  }
  if (edit == 0) add_stick_keys();
}

// The arrows are bands along the sides of a square round the base; a corner belongs to two.
void mobilecontrols::add_stick_keys() const {
  // At the default scale of 3.5 the bands reach 68.9 into the 206.5 wide base and 157.5 out of it.
  // That leaves a square of about 68.8 in the middle where stick_key is held but no arrow is.
  const double inward = arrowkeys_area_size * analog_scale;
  const double outward = arrowkeys_back_area_size * analog_scale;
  const Rect base = stick_base();
  const auto [left, top, right, bottom] =
      Rect{base.left - outward, base.top - outward, base.right + outward, base.bottom + outward};
  input().add_on_screen_key({left, top, right, bottom}, stick_key);
  input().add_on_screen_key({left, top, right, base.top + inward}, Key::up);
  input().add_on_screen_key({left, base.bottom - inward, right, bottom}, Key::down);
  input().add_on_screen_key({left, top, base.left + inward, bottom}, Key::left);
  input().add_on_screen_key({base.right - inward, top, right, bottom}, Key::right);
}

void mobilecontrols::on_step() {
  move_knob();
  if (input().key(settings_key).pressed) count_settings_press();
  fade(black_fade, edit > 0, 0.4);
  fade(text_black_fade, edit > 0, 0.9);
  if (edit == 0) return;

  drag_controls();
  if (const Touch finger = input().touch(0); finger.pressed)
    press_settings_page(*this, finger.position);
  scr_add_keys();
}

void mobilecontrols::move_knob() {
  const Rect base = stick_base();
  if (!is_down(stick_key)) {
    analog_center_x = base.left + 9 * analog_scale;
    analog_center_y = base.top + 9 * analog_scale;
    return;
  }
  // Each axis is checked by itself: a finger that slides off the right side leaves the knob's x
  // where it was, while y still follows.
  const Vec2 finger = input().touch(0).position;
  if (finger.x >= base.left && finger.x <= base.right)
    analog_center_x = finger.x - 21 * analog_scale;
  if (finger.y >= base.top && finger.y <= base.bottom)
    analog_center_y = finger.y - 21 * analog_scale;
}

void mobilecontrols::count_settings_press() {
  if (++edit == 1) audio().play(snd_spearappear_mobile);
  if (edit < presses_to_save) return;
  audio().play(snd_egg_mobile);
  save_pad_layout(*this);
  edit = 0;
  // on_step returns before its own rebuild once edit is 0, so the game keys come back here.
  scr_add_keys();
}

void mobilecontrols::drag_controls() {
  const Touch finger = input().touch(0);
  // Another finger on a marker must not fling its control to where the first one last was.
  if (!finger.held) return;
  for (const Button& button : buttons) {
    if (!is_down(button.marker)) continue;
    // At scale 3 the corner goes 58.5 left of the finger and 54 above it. The finger thus stays
    // within the 81 by 87 area, and the marker is still under it in the next frame.
    this->*button.x = finger.position.x - 19.5 * button_scale;
    this->*button.y = finger.position.y - 18 * button_scale;
  }
  if (is_down(stick_marker)) {
    analog_posx = finger.position.x - 29.5 * analog_scale;
    analog_posy = finger.position.y - 29.5 * analog_scale;
  }
}

void mobilecontrols::on_draw_gui_end() {
  const auto put = [&](Sprite sprite, double frame, Vec2 at, double scale, double alpha) {
    draw::sprite(sprite, frame, {at.x, at.y, scale, scale, 0, button_colour, alpha});
  };
  if (black_fade > 0) put(spr_black_mobile, 0, {0, 0}, 1, black_fade);
  if (text_black_fade > 0) draw_settings_page(*this, button_colour, text_black_fade);
  for (const Button& button : buttons) {
    put(button.sprite, is_down(button.key), {this->*button.x, this->*button.y}, button_scale,
        controls_opacity);
  }
  put(spr_joybase_mobile, joystick_type, {analog_posx, analog_posy}, analog_scale,
      controls_opacity);
  put(spr_joystick_mobile, joystick_type, {analog_center_x, analog_center_y}, analog_scale,
      controls_opacity);
  // Its size and opacity are fixed, so the way into edit mode stays visible even at a
  // controls_opacity of 0.
  put(spr_settings_mobile, is_down(settings_key), {settings_area.left, settings_area.top}, 2, 0.5);
}
