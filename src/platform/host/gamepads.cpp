/*
 * Keeps the open controllers in a fixed row of slots, whose index is the device number that Input
 * uses for buttons and vibration. SDL names a pad by joystick index when it is added but by
 * instance id in later events, so device_of() leads from that id back to the slot.
 */
#include "platform/host/gamepads.h"

#include <algorithm>

#include "platform/base/number.h"

namespace {

constexpr Uint32 rumble_milliseconds = 250;

Uint16 motor_speed(double strength) {
  // Clamped before it narrows to 16 bits: a strength of 2 gives 131070, which becomes 65535
  // instead of wrapping to 65534.
  return std::clamp(round_to_int(strength * SDL_MAX_UINT16), 0, int{SDL_MAX_UINT16});
}

}  // namespace

Gamepads::~Gamepads() {
  for (SDL_GameController* pad : pads_) {
    if (pad) SDL_GameControllerClose(pad);
  }
}

void Gamepads::handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: return plug_in(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: return unplug(device_of(event.cdevice.which), input);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return input.report_gamepad(device_of(event.cbutton.which), event.cbutton.button,
                                  event.cbutton.state == SDL_PRESSED);
    default: return;
  }
}

void Gamepads::rumble(const Input& input) {
  for (int device = 0; device < capacity; ++device) {
    if (!pads_[device]) continue;
    const Vibration strength = input.vibration(device);
    SDL_GameControllerRumble(pads_[device], motor_speed(strength.left), motor_speed(strength.right),
                             rumble_milliseconds);
  }
}

void Gamepads::plug_in(int joystick_index) {
  // A pad that already has a slot keeps it when it is announced again.
  if (device_of(SDL_JoystickGetDeviceInstanceID(joystick_index)) >= 0) return;
  const auto free = std::ranges::find(pads_, nullptr);
  // With every slot taken the pad stays unopened. A failed open stores null, which leaves the slot
  // free.
  if (free != pads_.end()) *free = SDL_GameControllerOpen(joystick_index);
}

void Gamepads::unplug(int device, Input& input) {
  if (device < 0) return;
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
    // Buttons held at the moment of unplugging are let go here, before the number can pass to
    // another pad.
    input.report_gamepad(device, button, false);
  }
  SDL_GameControllerClose(pads_[device]);
  pads_[device] = nullptr;
}

int Gamepads::device_of(SDL_JoystickID joystick) const {
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(joystick);
  const auto found = std::ranges::find(pads_, pad);
  // Free slots are null too, so without the test of `pad` an unknown joystick would match the
  // first free one.
  return pad && found != pads_.end() ? static_cast<int>(found - pads_.begin()) : -1;
}
