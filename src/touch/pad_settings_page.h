// The page of the touch pad's edit mode: a row with two arrows for each setting, and a reset.
#pragma once

#include "platform/base/color.h"
#include "touch/pad_layout.h"

void press_settings_page(PadLayout& layout, Vec2 at);
void draw_settings_page(const PadLayout& layout, Color tint, double alpha);
