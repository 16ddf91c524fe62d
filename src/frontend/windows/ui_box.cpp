/*
 * Moves items between the bag and one storage box. Once the window has opened, the key handling
 * changes the selection or moves an item, and the drawing adds the rules and the heart to the
 * texts. The selection is held twice: _choice_mode and _choice_item change at once and decide what
 * is moved, while their _soul partners glide after them and only place the heart. The lists are
 * texts written in advance, so any change to the bag or the box needs another write_lists.
 */
#include "frontend/windows/ui_box.h"

#include <algorithm>

#include "core/input/actions.h"
#include "core/inventory/inventory.h"
#include "frontend/overworld/char_player.h"
#include "frontend/windows/cursor.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(ui_box, box_slot, _choice_mode, _choice_mode_soul, _choice_item, _choice_item_soul);

namespace {

using Column = ui_box::Column;

constexpr double column_spacing = 302;
constexpr double line_spacing = 32;

// The two lists may differ in length, so every loop and limit asks for the column at hand.
int lines_of(Column column) { return column == Column::bag ? inventory_size : box_size; }

/// From the first line of the bag to a line of either list.
Vec2 offset_of(double column, double line) {
  return {column * column_spacing, line * line_spacing};
}
Vec2 offset_of(Column column, double line) { return offset_of(static_cast<int>(column), line); }

}  // namespace

void ui_box::on_create() {
  Parent::on_create();
  _frame_top = 16;
  _frame_height = 450;
  widen_to(304);
  the<char_player>()._moveable_box = false;
}

void ui_box::on_open() {
  _headings.add({104, 30}, "INVENTORY", _surface);
  _headings.add({448, 30}, "BOX", _surface);
  _headings.add({200, 406}, "Press [X] to finish", _surface);
  write_lists();
}

ClassRef ui_box::item_at(Column column, int line) const {
  return column == Column::bag ? Item_Get(line) : Box_Get(box_slot, line);
}

void ui_box::write_lists() {
  // Without this, the new names would be added on top of the old ones.
  _lists.clear();
  for (const Column column : {Column::bag, Column::box}) {
    const auto name_at = [&](int line) { return Item_GetName(item_at(column, line)); };
    _lists.add(Vec2{68, 72} + offset_of(column, 0), list_markup(lines_of(column), name_at),
               _surface);
  }
}

void ui_box::read_keys() {
  if (Input_IsPressed(InputAction::up)) {
    select(_choice_mode, _choice_item - 1);
  } else if (Input_IsPressed(InputAction::down)) {
    select(_choice_mode, _choice_item + 1);
  } else if (Input_IsPressed(InputAction::right)) {
    select(Column::box, _choice_item);
  } else if (Input_IsPressed(InputAction::left)) {
    select(Column::bag, _choice_item);
  } else if (Input_IsPressed(InputAction::confirm)) {
    move_item();
  } else if (Input_IsPressed(InputAction::cancel)) {
    // The window takes 30 more frames to narrow. _moveable_box stays false for that time and is
    // set back in on_cleanup.
    close(30);
    the<char_player>().moveable = true;
  }
}

void ui_box::select(Column column, int line) {
  line = std::clamp(line, 0, lines_of(column) - 1);
  // Both comparisons need the old selection, so they come before the assignments. A key press that
  // changes nothing, such as up on the first line, starts no glide.
  if (column != _choice_mode) glide(*this, _choice_mode_soul, static_cast<int>(column));
  if (line != _choice_item) glide(*this, _choice_item_soul, line);
  _choice_mode = column;
  _choice_item = line;
}

/// An item leaves one side only once the other has taken it.
void ui_box::move_item() {
  const ClassRef kind = item_at(_choice_mode, _choice_item);
  // An empty line holds no class, so there is nothing to move.
  if (!kind) return;
  // The && runs the removal only after a successful add. If the other side refuses the item, both
  // lists stay as they were and need no rewriting.
  const bool moved = _choice_mode == Column::bag
                         ? Box_Add(box_slot, kind) && Item_Remove(_choice_item)
                         : Item_Add(kind) && Box_Remove(box_slot, _choice_item);
  if (moved) write_lists();
}

void ui_box::draw_marks() const {
  for (const double divider_x : {321, 323}) {
    draw::rectangle(Rect::sized(divider_x, 94, 1, 300), Color::white);
  }
  for (const Column column : {Column::bag, Column::box}) {
    for (int line = 0; line < lines_of(column); ++line) {
      const Vec2 rule = Vec2{80, 93} + offset_of(column, line);
      if (!item_at(column, line)) draw::rectangle(Rect::sized(rule.x, rule.y, 180, 1), Color::red);
    }
  }
  draw_heart(Vec2{49, 91} + offset_of(_choice_mode_soul, _choice_item_soul));
}

void ui_box::on_cleanup() {
  _headings.clear();
  _lists.clear();
  the<char_player>()._moveable_box = true;
}
