#pragma once

/// What shapes a turn. Each key that is left unset has a default that keeps the menu's arena.
///
/// A `_mode` of 0 takes a motion's duration from its `_speed`, in pixels a frame; any other mode
/// takes its `_duration`.
enum class TurnInfo {
  time = 0,

  board_x,
  board_y,
  board_up,
  board_down,
  board_left,
  board_right,
  board_move_tween,
  board_move_ease,
  board_move_mode,
  board_move_speed,
  board_move_duration,
  board_size_tween,
  board_size_ease,
  board_size_mode,
  board_size_speed,
  board_size_duration,

  return_x,
  return_y,
  return_up,
  return_down,
  return_left,
  return_right,
  return_move_tween,
  return_move_ease,
  return_move_mode,
  return_move_speed,
  return_move_duration,
  return_size_tween,
  return_size_ease,
  return_size_mode,
  return_size_speed,
  return_size_duration,

  soul_x,  ///< From the arena's centre.
  soul_y,
};

double Battle_GetTurnInfo(TurnInfo key, double fallback = 0);
bool Battle_SetTurnInfo(TurnInfo key, double value);
