// How the shop's screen, its keeper and the topics drive one another.
#pragma once

#include <string>

enum class ShopState { intro, menu, buy, sell, talk, farewell, leaving };

/// Which of the screen's texts to build anew.
struct ShopTexts {
  bool left = true;
  bool right = true;
  bool state = true;
  bool info = true;
};

/// Resets the drawn cursors, closes a spoken line, rebuilds the texts and tells the keeper.
void Shop_GoState(ShopState state);
/// Tells the keeper that the screen has entered a state.
void Shop_CallEvent(ShopState state);

void Shop_RefreshTyper(ShopTexts marked = {});
/// These two act on the texts that the last refresh marked.
void Shop_CreateTyper();
void Shop_ClearTyper();

/// Has the keeper speak a line.
void Shop_DialogStart(const std::string& text);
void Shop_CallDialog(int topic);
/// As markup, in its colour; empty where there is no such topic.
std::string Shop_GetDialogTitle(int topic);
