#pragma once

#include <memory>
#include <optional>

#include "platform/base/geometry.h"
#include "platform/input/key.h"

/// A key, button or finger in this frame.
struct ButtonState {
  bool held = false;
  bool pressed = false;
  bool released = false;
};

struct Touch : ButtonState {
  Vec2 position;  ///< Where the finger is, or last was.
};

inline constexpr int touch_count = 4;

struct Vibration {
  double left = 0;
  double right = 0;

  bool operator==(const Vibration&) const = default;
};

/// What the player is doing in this frame. Positions are GUI pixels. Codes and indices out of range
/// read as at rest.
class Input {
 public:
  Input();
  ~Input();

  ButtonState key(Key key) const;
  ButtonState gamepad(int device, int button) const;
  /// The left button and the first touch stand in for each other.
  ButtonState mouse(MouseButton button) const;
  Vec2 mouse_position() const;
  Touch touch(int finger) const;
  /// Where a short touch or click ended in this frame.
  std::optional<Vec2> tap() const;

  /// The game's own key strokes, seen by every instance from the next frame on. A release followed
  /// by a press reads as a press.
  void press(Key key);
  void release(Key key);

  /// Holds `key` while a finger is on `area`. Keys may overlap, and last until they are removed.
  void add_on_screen_key(Rect area, Key key);
  /// Adding the key again in the same frame keeps a finger's hold on it unbroken.
  void remove_on_screen_keys(Key key);

  void vibrate(int device, Vibration strength);
  Vibration vibration(int device) const;

  // The host reports what happens; it shows from the next `begin_frame`.
  void report_key(Key key, bool down);
  void report_gamepad(int device, int button, bool down);
  void report_mouse(MouseButton button, bool down);
  void report_mouse_position(Vec2 position);
  void report_touch(int finger, Vec2 position);
  void report_lift(int finger);

  void begin_frame();
  /// Forgets the on-screen keys, the game's own strokes and the vibration. What the player holds
  /// stays held.
  void reset();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Input& input();
