// What text needs from the folders above it. They fill these in at game start.
#pragma once

#include <functional>
#include <optional>

#include "text/dialog_queue.h"

struct TextHooks {
  /// The y of the arena's top edge while the battle's ITEM list is open, else nothing. Glyphs fade
  /// as they scroll out of the list's window.
  std::function<std::optional<double>()> item_list_top = [] { return std::nullopt; };

  /// Opens the overworld's dialog window. False, and nothing changes, when one is open already.
  std::function<bool(const DialogChoice&)> open_dialog_window = [](const DialogChoice&) {
    return false;
  };

  /// Sets `talking` on every overworld figure with that `char_id`.
  std::function<void(int char_id, bool talking)> set_figure_talking = [](int, bool) {};
};

/// The hooks of this run.
TextHooks& text_hooks();
