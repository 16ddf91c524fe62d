#pragma once

#include <string>

#include "platform/base/random.h"

/// The text after a few careless edits: cut short, bytes changed, stretches lost or repeated,
/// numbers replaced by extreme ones.
std::string mutated(std::string text, Random& dice);
