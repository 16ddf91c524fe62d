// What the player asks for, whichever key or button says so.
#pragma once

#include "platform/input/key.h"

enum class InputAction { up, down, left, right, confirm, cancel, menu };
enum class InputState { none, held, pressed, released };
enum class InputType { keyboard, gamepad, mouse };

struct InputBinding {
  InputType type = InputType::keyboard;
  int device = 0;  ///< Which gamepad.
  int button = 0;  ///< A key code, a gamepad button or a mouse button.
};

void Input_Init();
void Input_Uninit();

/// False for an unknown type.
bool Input_Bind(InputAction action, InputBinding binding);
void Input_Bind(InputAction action, Key key);
/// Removes all of the action's bindings. False when it has none.
bool Input_Unbind(InputAction action);

/// Forces a state, whatever the player does, until it is removed.
void Input_SetStateOverride(InputAction action, InputState state);
bool Input_RemoveStateOverride(InputAction action);

/// Of the action's bindings, the last one that is not at rest decides.
InputState Input_GetState(InputAction action);
bool Input_IsPressed(InputAction action);
/// Also true in the frame of the press.
bool Input_IsHeld(InputAction action);
bool Input_IsReleased(InputAction action);
bool Input_IsAnyDirectionHeld();
