#pragma once

#include <cstdint>

/// A 24-bit colour with red in the low byte. Any such number is a colour: `Color{16761876}`.
enum class Color : std::int32_t {
  black = 0x000000,
  white = 0xFFFFFF,
  grey = 0x808080,
  red = 0x0000FF,
  green = 0x00FF00,
  dark_green = 0x008000,
  blue = 0xFF0000,
  yellow = 0x00FFFF,
  cyan = 0xFFFF00,
  magenta = 0xFF00FF,
  orange = 0x40A0FF,
  purple = 0x800080,
};

constexpr Color rgb(int red, int green, int blue) {
  return Color{(red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16};
}
constexpr int red_of(Color color) { return static_cast<int>(color) & 0xFF; }
constexpr int green_of(Color color) { return static_cast<int>(color) >> 8 & 0xFF; }
constexpr int blue_of(Color color) { return static_cast<int>(color) >> 16 & 0xFF; }

/// All three run from 0 to 255; a hue of 255 is a full turn, and the hue wraps.
Color hsv(double hue, double saturation, double value);
