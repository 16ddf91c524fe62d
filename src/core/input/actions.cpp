/*
 * Reduces all the buttons bound to an action to one state. Bindings and overrides share one
 * registry object. `Input_GetState` looks for an override first and only then asks the device
 * behind each binding. The pressed, held and released queries build on it, so an override reaches
 * them too.
 */
#include "core/input/actions.h"

#include <map>
#include <vector>

#include "platform/host/runtime.h"
#include "platform/input/input.h"

namespace {

struct Actions {
  std::map<InputAction, std::vector<InputBinding>> bindings;
  std::map<InputAction, InputState> overrides;
};

Actions& actions() { return registry<Actions>(); }

ButtonState button_of(const InputBinding& binding) {
  switch (binding.type) {
    case InputType::keyboard: return input().key(Key{binding.button});
    case InputType::gamepad: return input().gamepad(binding.device, binding.button);
    case InputType::mouse: return input().mouse(MouseButton{binding.button});
  }
  return {};
}

InputState state_of(ButtonState button) {
  // The order decides when several reports are true at once: a button pressed and released within
  // one frame counts as released.
  if (button.released) return InputState::released;
  if (button.pressed) return InputState::pressed;
  return button.held ? InputState::held : InputState::none;
}

}  // namespace

void Input_Init() { actions() = {}; }
void Input_Uninit() { actions() = {}; }

bool Input_Bind(InputAction action, InputBinding binding) {
  // A cast can put any number into the enum. The range test relies on `keyboard` staying the first
  // type and `mouse` the last.
  if (binding.type < InputType::keyboard || binding.type > InputType::mouse) return false;
  // Bindings keep the order in which they were added, which matters to `Input_GetState`.
  actions().bindings[action].push_back(binding);
  return true;
}

void Input_Bind(InputAction action, Key key) {
  Input_Bind(action, {.type = InputType::keyboard, .button = static_cast<int>(key)});
}

bool Input_Unbind(InputAction action) { return actions().bindings.erase(action) > 0; }

void Input_SetStateOverride(InputAction action, InputState state) {
  actions().overrides[action] = state;
}

bool Input_RemoveStateOverride(InputAction action) { return actions().overrides.erase(action) > 0; }

InputState Input_GetState(InputAction action) {
  const auto& [bindings, overrides] = actions();
  // A forced `none` returns here as well, so it silences the action.
  if (const auto forced = overrides.find(action); forced != overrides.end()) return forced->second;

  InputState state = InputState::none;
  if (const auto bound = bindings.find(action); bound != bindings.end()) {
    for (const InputBinding& binding : bound->second) {
      const InputState report = state_of(button_of(binding));
      // A binding at rest never overwrites an earlier report. With the first key held and the
      // second just released, the action is released; with the second at rest, it stays held.
      if (report != InputState::none) state = report;
    }
  }
  return state;
}

bool Input_IsPressed(InputAction action) { return Input_GetState(action) == InputState::pressed; }

bool Input_IsHeld(InputAction action) {
  const InputState state = Input_GetState(action);
  return state == InputState::held || state == InputState::pressed;
}

bool Input_IsReleased(InputAction action) { return Input_GetState(action) == InputState::released; }

bool Input_IsAnyDirectionHeld() {
  return Input_IsHeld(InputAction::up) || Input_IsHeld(InputAction::down) ||
         Input_IsHeld(InputAction::left) || Input_IsHeld(InputAction::right);
}
