/*
 * Translates SDL's key events into key codes, remembering for each physical key the code that it
 * went down as. A release is looked up by position and not by symbol, so a layout that changes in
 * between cannot leave a key stuck. Several positions may share a code, which is reported up only
 * when the last of them is let go.
 */
#include "platform/host/keyboard.h"

#include <algorithm>
#include <optional>

namespace {

constexpr SDL_Keycode last_ascii = 127;

// Counts on letters, digits and function keys each having consecutive codes: SDLK_c is two steps
// after Key::a.
Key nth_after(Key first, int steps) { return Key{static_cast<int>(first) + steps}; }

std::optional<Key> named_key(SDL_Keycode symbol) {
  switch (symbol) {
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::backspace;
    case SDLK_TAB: return Key::tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::alt;
    case SDLK_ESCAPE: return Key::escape;
    case SDLK_SPACE: return Key::space;
    case SDLK_LEFT: return Key::left;
    case SDLK_UP: return Key::up;
    case SDLK_RIGHT: return Key::right;
    case SDLK_DOWN: return Key::down;
    default: return std::nullopt;
  }
}

std::optional<Key> key_of(const SDL_Keysym& key) {
  if (const auto named = named_key(key.sym)) return named;
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return nth_after(Key::a, key.sym - SDLK_a);
  if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return nth_after(Key::digit_0, key.sym - SDLK_0);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return nth_after(Key::f1, key.sym - SDLK_F1);

  // A layout in another script has no Z: the key in its place on a US keyboard serves.
  const bool other_script = key.sym > last_ascii || key.sym == SDLK_UNKNOWN;
  // The Cyrillic letter at the place of Z has symbol 1103, so its scancode decides and gives
  // Key::a plus 25. An ASCII sign such as a comma gets no key, wherever the layout puts it.
  if (other_script && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return nth_after(Key::a, key.scancode - SDL_SCANCODE_A);
  }
  return std::nullopt;
}

}  // namespace

void Keyboard::handle(const SDL_KeyboardEvent& event, Input& input) {
  if (event.state == SDL_RELEASED) return release(event.keysym.scancode, input);
  const std::optional<Key> key = key_of(event.keysym);
  // Repeats are dropped, so a key held down reports a single press.
  if (!key || event.repeat) return;
  held_[event.keysym.scancode] = *key;
  input.report_key(*key, true);
}

// Each release takes its entry out of the map, which is what ends the loop.
void Keyboard::release_all(Input& input) {
  while (!held_.empty()) release(held_.begin()->first, input);
}

void Keyboard::release(SDL_Scancode position, Input& input) {
  // Taken out first, so that the search below sees only the other held keys. Nothing is found for
  // a key that has no code, or that release_all() has already let go.
  const auto released = held_.extract(position);
  if (!released) return;
  const Key key = released.mapped();
  const auto means_the_same = [key](const auto& other) { return other.second == key; };
  // With both Shift keys down, letting go of one reports nothing; letting go of the other reports
  // Key::shift up.
  if (std::ranges::none_of(held_, means_the_same)) input.report_key(key, false);
}
