/*
 * Keeps waiting dialog entries in one shared queue, oldest first, and asks a hook to open the
 * window that shows them.
 */
#include "text/dialog_queue.h"

#include <deque>
#include <utility>

#include "core/player/player.h"
#include "platform/host/runtime.h"
#include "text/text_hooks.h"

namespace {

struct DialogQueue {
  std::deque<std::string> entries;
};

std::deque<std::string>& entries() { return registry<DialogQueue>().entries; }

}  // namespace

bool Dialog_Init() { return Dialog_Clear(); }

bool Dialog_Uninit() { return Dialog_Clear(); }

bool Dialog_Add(std::string text) {
  entries().push_back(std::move(text));
  return true;
}

std::string Dialog_Get() {
  // `front` and `pop_front` must not be called on an empty queue.
  if (Dialog_IsEmpty()) return {};
  std::string text = std::move(entries().front());
  entries().pop_front();
  return text;
}

bool Dialog_IsEmpty() { return entries().empty(); }

bool Dialog_Clear() {
  entries().clear();
  return true;
}

bool Dialog_Start(const DialogChoice& choice) {
  // During a battle the hook is not called at all.
  return !Player_IsInBattle() && text_hooks().open_dialog_window(choice);
}

void Dialog_Say(const std::string& text) {
  Dialog_Add(text);
  // The result can be ignored: when no window opens, the entry stays queued for whoever is showing
  // entries already.
  Dialog_Start();
}
