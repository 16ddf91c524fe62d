/*
 * Brings mouse and finger events into GUI pixels and reports them to Input. Both go through a
 * share of the window: the mouse's points are divided by the window's size, while SDL already
 * gives fingers as shares. The share is then scaled to drawable pixels and handed to the GUI
 * mapping. Fingers also get a small number, their slot, for as long as they touch.
 */
#include "platform/host/pointers.h"

#include <algorithm>

namespace {

/// `share` runs from 0 to 1 across and down the window.
Vec2 in_gui(Vec2 share, const PointerSpace& space) {
  return space.gui.to_gui({share.x * space.pixels.width, share.y * space.pixels.height});
}

void report_mouse_at(double x, double y, const PointerSpace& space, Input& input) {
  // In a window of 800 points and 1600 pixels across, x = 200 is a share of 0.25 and so pixel 400.
  // The lower bound of 1 keeps an empty window from dividing by zero.
  const Vec2 share{x / std::max(space.points.width, 1), y / std::max(space.points.height, 1)};
  input.report_mouse_position(in_gui(share, space));
}

void report_button(const SDL_MouseButtonEvent& event, Input& input) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) input.report_mouse(MouseButton::left, down);
  if (event.button == SDL_BUTTON_RIGHT) input.report_mouse(MouseButton::right, down);
  if (event.button == SDL_BUTTON_MIDDLE) input.report_mouse(MouseButton::middle, down);
}

}  // namespace

void Pointers::handle(const SDL_Event& event, const PointerSpace& space, Input& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return report_mouse_at(event.motion.x, event.motion.y, space, input);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The place goes first, so that the button is reported where it was clicked and not where
      // the mouse last moved.
      report_mouse_at(event.button.x, event.button.y, space, input);
      return report_button(event.button, input);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handle_finger(event.tfinger, space, input);
    default: return;
  }
}

void Pointers::handle_finger(const SDL_TouchFingerEvent& event, const PointerSpace& space,
                             Input& input) {
  const FingerId id{event.touchId, event.fingerId};
  auto slot = std::find(fingers_.begin(), fingers_.end(), id);
  if (slot == fingers_.end() && event.type == SDL_FINGERDOWN) {
    // Only a landing may take a free slot. A finger that found none stays ignored until it lifts,
    // even if a slot is freed meanwhile.
    slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
  }
  if (slot == fingers_.end()) return;

  const int finger = static_cast<int>(slot - fingers_.begin());
  *slot = id;
  // A lifting finger reports its last place too, before its number is given up.
  input.report_touch(finger, in_gui({event.x, event.y}, space));
  if (event.type == SDL_FINGERUP) {
    slot->reset();
    input.report_lift(finger);
  }
}
