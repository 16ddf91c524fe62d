// What each menu puts in the box.
#pragma once

class battle;

/// Clears the box and fills it for the menu that has just been set.
void show_menu_page(battle& controller);

int mercy_line_count();
