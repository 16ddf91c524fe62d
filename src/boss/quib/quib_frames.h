// The frames of Quib's three sprites, by what they show.
#pragma once

/// The first eight are also the emotions of his portrait, and what `{quib_head N}` usually picks.
enum class QuibHead {
  neutral = 0,
  eyes_shut = 1,
  sidelong = 2,
  sorrowful = 3,
  hollow = 4,
  wry = 5,
  narrowed = 6,
  downcast = 7,
  flash_first = 8,
  flash_last = 13,
  threat = 14,
  playful = 32,
  teasing = 33,
  cracked = 34,
};

enum class QuibBody {
  neutral = 0,
  hand_raised = 1,
  snap = 2,
  arm_left = 15,
  arm_right = 16,
  arm_rising = 17,
  arm_up = 18,
  arm_falling = 19,
  arm_down = 20,
  phase_two = 25,
  phase_two_braced = 26,
};

enum class QuibLegs { neutral = 0, phase_two = 2 };
