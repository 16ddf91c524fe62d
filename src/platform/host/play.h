#pragma once

#include "platform/host/game_definition.h"

/// Plays a game in a real window, at its set speed, until it quits. Answers the program's exit
/// status: 1, after one message, when something that it needs is missing.
int play(GameDefinition game);
