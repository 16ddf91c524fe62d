/*
 * Turns raw device reports into one picture per frame of what is held, pressed and released. The
 * report functions only record the latest state; `begin_frame` folds it into what the query
 * functions read, so a report never changes an answer in the middle of a frame. Fingers advance
 * before keys, because the on-screen keys are worked out from the fingers' new states. Each key
 * then merges the keyboard, the fingers and the game's own strokes.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr int gamepad_count = 8;
constexpr int gamepad_button_count = 32;
constexpr int longest_tap_frames = 30;
constexpr double longest_tap_distance = 24;

constexpr bool in_range(int index, int count) { return index >= 0 && index < count; }

// A stroke counts as held even if the button is up again, and as pressed even if it was held
// before. From rest, down and up between two frames gives held and pressed now, then released in
// the next frame.
ButtonState following(ButtonState before, bool down, bool struck) {
  const bool held = down || struck;
  return {
      .held = held, .pressed = struck || (held && !before.held), .released = before.held && !held};
}

/// Anything that goes down and up. A stroke that fits between two frames is not lost: it is held
/// for one frame and released in the next.
class Button {
 public:
  void report(bool down) {
    // Only a change from up to down is a stroke, so repeated down reports add no press. A later up
    // report leaves the stroke recorded.
    struck_ |= down && !down_;
    down_ = down;
  }
  // Taking the stroke clears it, so it yields a press in one frame only.
  void begin_frame() { state_ = following(state_, down_, std::exchange(struck_, false)); }
  ButtonState state() const { return state_; }

 private:
  bool down_ = false;
  bool struck_ = false;
  ButtonState state_;
};

/// One key code, which the keyboard, a finger and the game itself can each hold.
struct KeyCode {
  Button keyboard;
  Button game;
  /// The game has released the key, so the player's hold counts only from their next stroke.
  bool overruled = false;
  ButtonState state;

  void begin_frame(ButtonState finger) {
    keyboard.begin_frame();
    game.begin_frame();
    const bool player_holds = keyboard.state().held || finger.held;
    const bool player_struck = keyboard.state().pressed || finger.pressed;
    // Letting go or striking anew lifts the override. While the player merely goes on holding, it
    // stays, and their hold does not count.
    if (player_struck || !player_holds) overruled = false;
    // A stroke from the player or the game reads as a press even if the other already holds the
    // key. The release waits until neither hold counts.
    state = following(state, (player_holds && !overruled) || game.state().held,
                      player_struck || game.state().pressed);
  }
};

// The first finger also serves as the left mouse button and the mouse position.
struct Finger {
  Button button;
  // Copied to `position` once a frame, so later reports do not move the finger under its readers.
  Vec2 reported_position;
  Vec2 position;
  Vec2 landed_at;
  // Stops at 31, one past the longest tap, so a long hold never overflows it and still fails
  // `ends_tap`.
  int frames_held = 0;

  void begin_frame() {
    // The button goes first, since the landing test below needs this frame's state.
    button.begin_frame();
    position = reported_position;
    if (button.state().pressed) {
      landed_at = position;
      frames_held = 0;
    }
    if (button.state().held && frames_held <= longest_tap_frames) ++frames_held;
  }

  // A touch held for 30 frames is still a tap; one held for 31 is not. Only the landing and final
  // positions are compared, so a finger that strays and comes back passes.
  bool ends_tap() const {
    return button.state().released && frames_held <= longest_tap_frames &&
           distance(landed_at, position) <= longest_tap_distance;
  }
};

struct OnScreenKey {
  Rect area;
  Key key;

  bool operator==(const OnScreenKey&) const = default;
};

struct Gamepad {
  std::array<Button, gamepad_button_count> buttons;
  Vibration vibration;
};

}  // namespace

struct Input::State {
  std::array<KeyCode, key_count> keys;
  std::array<Finger, touch_count> fingers;
  Button right_mouse_button;
  Button middle_mouse_button;
  std::array<Gamepad, gamepad_count> gamepads;
  std::vector<OnScreenKey> on_screen_keys;

  // Null for a code outside the table; callers then report it at rest or ignore the call.
  KeyCode* find(Key key) {
    const int code = static_cast<int>(key);
    return in_range(code, key_count) ? &keys[code] : nullptr;
  }

  Button* find(int device, int button) {
    if (!in_range(device, gamepad_count) || !in_range(button, gamepad_button_count)) return nullptr;
    return &gamepads[device].buttons[button];
  }

  Button* find(MouseButton button) {
    switch (button) {
      case MouseButton::left: return &fingers[0].button;
      case MouseButton::right: return &right_mouse_button;
      case MouseButton::middle: return &middle_mouse_button;
    }
    // Any other value has no button: queries read it as at rest and reports are dropped.
    return nullptr;
  }

  /// By key code: whether a finger is on the key, and whether one has just landed there.
  std::array<ButtonState, key_count> touched_keys() const {
    std::array<ButtonState, key_count> touched;
    for (const Finger& finger : fingers) {
      if (!finger.button.state().held) continue;
      for (const auto& [area, key] : on_screen_keys) {
        if (!area.contains(finger.position)) continue;
        // The index needs no check here, because `add_on_screen_key` refuses keys outside the
        // table.
        ButtonState& state = touched[static_cast<int>(key)];
        // A finger that slides onto the key sets only this, yet the key still reads as pressed if
        // it was up before, because `following` compares it with the last frame.
        state.held = true;
        // A tap on a key that another finger holds must still count as a press.
        state.pressed |= finger.button.state().pressed;
      }
    }
    return touched;
  }
};

Input::Input() : state_(std::make_unique<State>()) {}
Input::~Input() = default;

ButtonState Input::key(Key key) const {
  const KeyCode* const code = state_->find(key);
  return code ? code->state : ButtonState{};
}

ButtonState Input::gamepad(int device, int button) const {
  const Button* const found = state_->find(device, button);
  return found ? found->state() : ButtonState{};
}

ButtonState Input::mouse(MouseButton button) const {
  const Button* const found = state_->find(button);
  return found ? found->state() : ButtonState{};
}

Vec2 Input::mouse_position() const { return touch(0).position; }

Touch Input::touch(int finger) const {
  if (!in_range(finger, touch_count)) return {};
  return {state_->fingers[finger].button.state(), state_->fingers[finger].position};
}

// When several taps end in the same frame, the lowest finger index wins.
std::optional<Vec2> Input::tap() const {
  for (const Finger& finger : state_->fingers) {
    if (finger.ends_tap()) return finger.position;
  }
  return std::nullopt;
}

// The game's hold lasts until `release` or `reset`. Pressing again without a release between adds
// no second press.
void Input::press(Key key) {
  if (KeyCode* const code = state_->find(key)) code->game.report(true);
}

void Input::release(Key key) {
  if (KeyCode* const code = state_->find(key)) {
    code->game.report(false);
    code->overruled = true;
  }
}

void Input::add_on_screen_key(Rect area, Key key) {
  std::vector<OnScreenKey>& keys = state_->on_screen_keys;
  const OnScreenKey added{area, key};
  // The same area and key are stored once, so adding them repeatedly neither grows the list nor
  // changes the result.
  if (state_->find(key) && std::ranges::find(keys, added) == keys.end()) keys.push_back(added);
}

void Input::remove_on_screen_keys(Key key) {
  std::erase_if(state_->on_screen_keys, [key](const OnScreenKey& one) { return one.key == key; });
}

void Input::vibrate(int device, Vibration strength) {
  if (in_range(device, gamepad_count)) state_->gamepads[device].vibration = strength;
}

Vibration Input::vibration(int device) const {
  return in_range(device, gamepad_count) ? state_->gamepads[device].vibration : Vibration{};
}

void Input::report_key(Key key, bool down) {
  if (KeyCode* const code = state_->find(key)) code->keyboard.report(down);
}

void Input::report_gamepad(int device, int button, bool down) {
  if (Button* const found = state_->find(device, button)) found->report(down);
}

void Input::report_mouse(MouseButton button, bool down) {
  if (Button* const found = state_->find(button)) found->report(down);
}

void Input::report_mouse_position(Vec2 position) {
  state_->fingers[0].reported_position = position;
}

void Input::report_touch(int finger, Vec2 position) {
  if (!in_range(finger, touch_count)) return;
  // Recorded along with the press, so that a new touch lands at its own place. Further reports for
  // a finger already down only move it.
  state_->fingers[finger].reported_position = position;
  state_->fingers[finger].button.report(true);
}

void Input::report_lift(int finger) {
  // The last reported position stays, and `ends_tap` measures to it on release.
  if (in_range(finger, touch_count)) state_->fingers[finger].button.report(false);
}

void Input::begin_frame() {
  for (Finger& finger : state_->fingers) finger.begin_frame();
  state_->right_mouse_button.begin_frame();
  state_->middle_mouse_button.begin_frame();
  for (Gamepad& gamepad : state_->gamepads) {
    for (Button& button : gamepad.buttons) button.begin_frame();
  }
  const auto touched = state_->touched_keys();
  for (int code = 0; code < key_count; ++code) state_->keys[code].begin_frame(touched[code]);
}

void Input::reset() {
  state_->on_screen_keys.clear();
  for (Gamepad& gamepad : state_->gamepads) gamepad.vibration = {};
  // Only a keyboard hold is carried over here; a hold by a finger goes with the on-screen keys
  // cleared above.
  for (KeyCode& code : state_->keys) {
    // Replacing the whole button also drops a stroke that was still waiting for the next frame.
    code.game = {};
    code.overruled = false;
    // The stroke that restarted the game must not be seen again by the new run's first events.
    code.state = {.held = code.keyboard.state().held};
  }
}
