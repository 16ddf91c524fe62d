#pragma once

#include "frontend/windows/ui_centered.h"

/// The bag and a storage box side by side. Confirm moves an item to the other side.
class ui_box : public ui_centered {
  INSTANCE_CLASS(ui_box, ui_centered);

  enum class Column { bag, box };

  int box_slot = 0;  ///< Which storage box. Its maker may set it at once.
  Column _choice_mode = Column::bag;
  double _choice_mode_soul = 0;
  int _choice_item = 0;
  double _choice_item_soul = 0;

  void on_create() override;
  void on_cleanup() override;

 private:
  void on_open() override;
  void read_keys() override;
  void draw_marks() const override;

  void write_lists();
  void select(Column column, int line);
  void move_item();
  ClassRef item_at(Column column, int line) const;

  Labels _headings;
  Labels _lists;
};
