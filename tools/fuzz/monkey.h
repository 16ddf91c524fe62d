#pragma once

#include "platform/base/random.h"

/// Presses, holds and lets go of keys and fingers at random. Call it before each frame.
void fidget(Random& dice);

/// Types a mangled text that uses every kind of markup command.
void type_mangled_markup(Random& dice);
