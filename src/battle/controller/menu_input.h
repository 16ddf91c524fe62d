#pragma once

class battle;

/// One frame of the open menu.
void run_menu(battle& controller);
