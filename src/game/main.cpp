/*
 * Plays the game and returns the result as the exit code.
 */
#include "game/game.h"
#include "platform/host/play.h"

int main() { return play(vellhaven()); }
