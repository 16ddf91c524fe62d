#pragma once

#include <string>

/// What Quib says before the first fight, as one dialog entry.
std::string corridor_monologue();
