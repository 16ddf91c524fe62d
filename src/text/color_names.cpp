/*
 * Finds colours by name in a fixed table and multiplies colours channel by channel.
 */
#include "text/color_names.h"

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr NamedColor named_colors[] = {
    {"white", Color::white},
    {"black", Color::black},
    {"red", Color::red},
    {"yellow", Color::yellow},
    {"orange", Color::orange},
    {"gray", Color::grey},
    {"gray_dark", rgb(64, 64, 64)},
    {"gray_light", rgb(192, 192, 192)},
    {"rainbow", rainbow_code},
};

}  // namespace

// The match is exact, including case. The result does not tell an unknown name from "white".
Color GetColorFromString(std::string_view name) {
  for (const NamedColor& named : named_colors) {
    if (named.name == name) return named.color;
  }
  return Color::white;
}

// White leaves the other colour as it is, since 255 * c / 255 is c, and black gives black.
Color Blend_Color(Color first, Color second) {
  return rgb(red_of(first) * red_of(second) / 255, green_of(first) * green_of(second) / 255,
             blue_of(first) * blue_of(second) / 255);
}
