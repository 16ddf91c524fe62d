// The menu's states and keys. What it shows is in overworld_menu_look.cpp.
#include "frontend/windows/overworld_menu.h"

#include "assets/sounds.h"
#include "core/input/actions.h"
#include "core/inventory/inventory.h"
#include "frontend/overworld/char_player.h"
#include "frontend/windows/cursor.h"
#include "frontend/windows/frame.h"
#include "frontend/windows/ui_dialog.h"
#include "platform/platform.h"

DEFINE_CLASS(overworld_menu, _top, _offset, _menu, _choice, _choice_soul, _choice_item,
             _choice_item_soul, _choice_item_operate, _choice_item_operate_soul, _choice_phone,
             _choice_phone_soul);

namespace {

constexpr double panel_width = 176;
constexpr double panel_frames = 20;
constexpr int closing_frames = 15;
/// Where the heart stands before USE, INFO and DROP.
constexpr std::array operation_stops{11.5, 59.5, 116.5};

bool confirmed() { return Input_IsPressed(InputAction::confirm); }
bool cancelled() { return Input_IsPressed(InputAction::cancel); }

}  // namespace

void overworld_menu::on_create() {
  depth = -9000;
  // Decided once, on opening, so the status box keeps its place for as long as the menu lives.
  _top = is_player_low_in_view();
  // This field holds a position from operation_stops, not an index as the other hearts' fields do.
  _choice_item_operate_soul = operation_stops.front();
  animate(_offset, {.curve = cubic_out, .to = 0, .frames = 20});
  audio().play(snd_menu_switch);
}

void overworld_menu::on_step() {
  // Checked before any key is read, so a dialog that appears takes the menu out of its current
  // state in the same frame.
  if (_habits.waits_for_dialog && _menu != State::waiting && any<ui_dialog>()) {
    switch_to(State::waiting);
  }
  switch (_menu) {
    case State::closing: return;
    case State::waiting: return close_once_dialog_ends();
    case State::commands: return read_command_keys();
    case State::items: return read_item_keys();
    case State::operations: return read_operation_keys();
    case State::stats: return leave_on_cancel(stat_command);
    case State::phones: return read_phone_keys();
  }
}

void overworld_menu::read_command_keys() {
  // Without contacts the count is cell_command, which is 2, so the selection stops at STAT. A
  // frame that moves the selection reads no other key.
  if (steer(_choice, Phone_GetNumber() > 0 ? command_count : cell_command, _choice_soul)) return;
  const bool may_cancel = _habits.cancels_while_sliding || _offset >= 0;
  if (confirmed()) {
    // An empty bag does not open, so the item list has at least one entry to select.
    if (_choice == item_command && Item_GetNumber() > 0) open_panel(item_command, State::items);
    if (_choice == stat_command) open_panel(stat_command, State::stats);
    if (_choice == cell_command) open_panel(cell_command, State::phones);
  } else if (Input_IsPressed(InputAction::menu) || (cancelled() && may_cancel)) {
    // The alarm and the slide both last closing_frames, so the menu is destroyed as it reaches its
    // hidden place.
    close_after_delay();
    slide_out(hidden_offset);
  }
}

void overworld_menu::read_item_keys() {
  if (steer(_choice_item, Item_GetNumber(), _choice_item_soul)) return;
  if (!confirmed()) return leave_on_cancel(item_command);
  switch_to(State::operations);
  audio().play(snd_menu_confirm);
}

void overworld_menu::read_operation_keys() {
  if (steer_selection(_choice_item_operate, operation_stops.size(), CursorAxis::horizontal)) {
    glide_to(_choice_item_operate_soul, operation_stops.at(_choice_item_operate));
  } else if (confirmed()) {
    // Comes before the item's event, so the menu has already stopped reading keys when the event
    // runs. If the event opens no dialog, a waiting menu finds none on a later step and closes.
    end_with_operation(item_command);
    Item_CallEvent(Item_Get(_choice_item), ItemEvent{_choice_item_operate}, _choice_item);
  } else if (cancelled()) {
    switch_to(State::items);
  }
}

void overworld_menu::read_phone_keys() {
  if (steer(_choice_phone, Phone_GetNumber(), _choice_phone_soul)) return;
  if (!confirmed()) return leave_on_cancel(cell_command);
  end_with_operation(cell_command);
  Phone_CallEvent(Phone_Get(_choice_phone), PhoneEvent::call, _choice_phone);
}

bool overworld_menu::steer(int& selection, int count, double& drawn) {
  const bool moved = steer_selection(selection, count);
  if (moved) glide_to(drawn, selection);
  return moved;
}

void overworld_menu::glide_to(double& drawn, double to) {
  animate(drawn, {.curve = cubic_out, .to = to, .frames = glide_frames});
}

void overworld_menu::animate(double& field, Tween tween) {
  // The classic look passes through here too: its tweens get zero frames, so that nothing glides.
  if (is_classic()) tween.frames = 0;
  retarget(*this, field, tween);
}

// Going through here keeps the panels' texts in step with the state; setting _menu alone would
// not.
void overworld_menu::switch_to(State state) {
  _menu = state;
  rebuild();
}

void overworld_menu::open_panel(Command panel, State state) {
  animate(_show_width[panel], {.curve = cubic_in, .to = panel_width, .frames = panel_frames});
  switch_to(state);
  audio().play(snd_menu_confirm);
}

void overworld_menu::close_panel(Command panel) {
  animate(_show_width[panel], {.curve = cubic_out, .to = 0, .frames = panel_frames});
}

void overworld_menu::leave_on_cancel(Command panel) {
  if (!cancelled()) return;
  close_panel(panel);
  switch_to(State::commands);
}

/// From here on no key is read, so an item cannot be used twice.
void overworld_menu::end_with_operation(Command panel) {
  switch_to(_habits.waits_for_dialog ? State::waiting : State::closing);
  // A waiting menu does not start the alarm yet; close_once_dialog_ends does so when the dialog is
  // gone.
  if (_menu == State::closing) close_after_delay();
  close_panel(panel);
  slide_out(_habits.offset_after_operation);
  audio().play(snd_menu_confirm);
}

void overworld_menu::slide_out(double offset) {
  animate(_offset, {.curve = cubic_in, .to = offset, .frames = closing_frames});
}

void overworld_menu::close_after_delay() { set_alarm(closed, is_classic() ? 1 : closing_frames); }

void overworld_menu::close_once_dialog_ends() {
  if (any<ui_dialog>()) return;
  // Set without a rebuild, since neither waiting nor closing shows a panel.
  _menu = State::closing;
  close_after_delay();
}

bool overworld_menu::is_showing(int panel) const {
  // Choosing an operation keeps the item panel open, as both states share it.
  if (panel == item_command) return _menu == State::items || _menu == State::operations;
  return _menu == (panel == stat_command ? State::stats : State::phones);
}

void overworld_menu::rebuild() {
  for (int panel = 0; panel < command_count; ++panel) {
    // Zero while the panel is showing, and counting towards panel_frames once it is not. It
    // decides whether the texts may go.
    double& closed_for = _destroy_time[panel];
    if (is_showing(panel)) {
      Anim_Destroy(*this, NumberRef(closed_for));
      closed_for = 0;
      // Going back from the operations to the items finds the texts still there and does not write
      // them twice.
      if (_panel_texts[panel].empty()) write_panel(panel);
    } else {
      // The first rebuild after a panel closes finds 0 and keeps the texts, so that they narrow
      // away with it. A later one finds the count under way and clears them.
      if (closed_for > 0 || is_classic()) _panel_texts[panel].clear();
      // Resumes the count rather than restarting it: with 8 of 20 frames counted, the new tween
      // gets the remaining 12.
      animate(closed_for, {.to = panel_frames, .frames = panel_frames - closed_for});
    }
  }
}

void overworld_menu::on_alarm(int /*closed*/) { destroy(); }

void overworld_menu::on_cleanup() {
  // The texts are instances of their own and would outlive the menu until the room ends.
  _side_texts.clear();
  for (Labels& texts : _panel_texts) texts.clear();
  the<char_player>()._moveable_menu = true;
}
