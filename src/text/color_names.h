#pragma once

#include <string_view>

#include "platform/base/color.h"

/// No colour: what "rainbow" names, and what {color} turns into cycling hues.
inline constexpr Color rainbow_code{9000};

/// White for a name that is not known.
Color GetColorFromString(std::string_view name);
/// The product, channel by channel.
Color Blend_Color(Color first, Color second);
