/*
 * Declares the save window, which keeps the selected option, the heart's gliding position and the
 * texts on show.
 */
#pragma once

#include <string>

#include "frontend/save_summary.h"
#include "frontend/windows/ui_centered.h"

/// Shows what the save holds, and offers to write it anew.
class ui_save : public ui_centered {
  INSTANCE_CLASS(ui_save, ui_centered);

  // choice_count is the number of options that steering works with, so a new option belongs before
  // it.
  enum Choice { save, go_back, choice_count };

  int _choice = save;
  double _choice_soul = 0;

  void on_create() override;
  void on_cleanup() override;

 private:
  void on_open() override;
  void read_keys() override;
  void draw_marks() const override;

  void write_save();
  void show_summary(const SaveSummary& summary, const std::string& color = "");

  Labels _texts;
};
