#pragma once

#include "platform/host/game_definition.h"

/// Vellhaven, as the runtime needs to know it. The game, the tools and the tests all start here.
GameDefinition vellhaven();
