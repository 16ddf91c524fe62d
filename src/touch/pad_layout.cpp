/*
 * Loads and saves the pad's layout through one table that pairs each entry name with its field, so
 * both directions cover the same fields. Loading also repairs values that the pad could not use.
 */
#include "touch/pad_layout.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/storage/ini_file.h"

namespace {

constexpr const char* path = "touchconfig.ini";
constexpr const char* section = "CONFIG";

// A renamed entry is no longer found in saved files, and its field falls back to the default.
constexpr std::pair<const char*, double PadLayout::*> stored_fields[] = {
    {"zx", &PadLayout::zx},
    {"zy", &PadLayout::zy},
    {"xx", &PadLayout::xx},
    {"xy", &PadLayout::xy},
    {"cx", &PadLayout::cx},
    {"cy", &PadLayout::cy},
    {"analog_posx", &PadLayout::analog_posx},
    {"analog_posy", &PadLayout::analog_posy},
    {"button_scale", &PadLayout::button_scale},
    {"analog_scale", &PadLayout::analog_scale},
    {"joystick_type", &PadLayout::joystick_type},
    {"controls_opacity", &PadLayout::controls_opacity},
};

}  // namespace

PadLayout load_pad_layout() {
  const IniFile file(path);
  PadLayout layout;
  for (const auto& [key, field] : stored_fields)
    layout.*field = file.number(section, key, layout.*field);

  constexpr PadLayout defaults;
  // A scale of 0 or less would give the keys areas without a size.
  if (layout.button_scale <= 0) layout.button_scale = defaults.button_scale;
  if (layout.analog_scale <= 0) layout.analog_scale = defaults.analog_scale;
  if (layout.joystick_type != 1) layout.joystick_type = defaults.joystick_type;
  // Opacity goes to the nearest bound and not to the default: 1.7 becomes 1.
  layout.controls_opacity = std::clamp(layout.controls_opacity, 0.0, 1.0);
  return layout;
}

void save_pad_layout(const PadLayout& layout) {
  IniFile file(path);
  for (const auto& [key, field] : stored_fields) file.set_number(section, key, layout.*field);
  if (!file.save()) std::fprintf(stderr, "Cannot write %s: the layout is not kept.\n", path);
}
