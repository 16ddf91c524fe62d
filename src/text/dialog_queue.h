// Whoever has something to say queues it here, and the battle box or the overworld's dialog window
// shows it. An entry is markup; the one who shows it adds the style and the closing pause.
#pragma once

#include <array>
#include <string>

/// A two-way choice under every entry of a dialog window.
struct DialogChoice {
  bool enabled = false;
  std::array<std::string, 2> labels;
};

bool Dialog_Init();
bool Dialog_Uninit();

bool Dialog_Add(std::string text);
/// Takes the oldest entry off the queue; "" when there is none.
std::string Dialog_Get();
bool Dialog_IsEmpty();
bool Dialog_Clear();

/// Opens the dialog window. False while one is open or a battle runs, which then shows the entries.
bool Dialog_Start(const DialogChoice& choice = {});
/// `Dialog_Add`, then `Dialog_Start`.
void Dialog_Say(const std::string& text);
