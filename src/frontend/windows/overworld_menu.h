#pragma once

#include <array>

#include "core/tween/tween.h"
#include "frontend/windows/contents.h"

/// What the two pause menus share: a status box and a command box slide in from the left, and ITEM,
/// STAT and CELL each open a panel beside them. The children put it on the screen. Widths and
/// offsets are in the overworld's pixels, each of which is two on the screen.
class overworld_menu : public Instance {
  INSTANCE_CLASS(overworld_menu, Instance);

  enum class State { closing = -2, waiting, commands, items, operations, stats, phones };
  /// Each has a panel of its own.
  enum Command { item_command, stat_command, cell_command, command_count };

  static constexpr double hidden_offset = -100;

  bool _top = false;  ///< The player stands low in the view, and so does the status box.
  double _offset = hidden_offset;
  State _menu = State::commands;
  int _choice = item_command;
  double _choice_soul = 0;
  int _choice_item = 0;
  double _choice_item_soul = 0;
  int _choice_item_operate = 0;  ///< An `ItemEvent`.
  double _choice_item_operate_soul = 0;
  int _choice_phone = 0;
  double _choice_phone_soul = 0;
  std::array<double, command_count> _show_width = {};
  /// Counts up once a panel is closing. Its texts stay until then, so that they narrow away with
  /// it.
  std::array<double, command_count> _destroy_time = {};

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_cleanup() override;

 protected:
  /// A child sets these before it calls this `on_create`.
  struct Habits {
    bool waits_for_dialog = true;
    bool cancels_while_sliding = false;
    double offset_after_operation = hidden_offset;
  } _habits;

  /// Nothing glides, and the hearts stand upright.
  virtual bool is_classic() const { return false; }

  /// The name and the commands, where they stand once the boxes have slid in.
  std::array<Ref<text_typer>, 2> write_side_texts();
  double slide() const { return 2 * _offset; }
  void draw_boxes(double panel_shift = 0) const;
  void draw_command_heart(double shift) const;
  void draw_panel_heart() const;
  /// How far from the left the contents may be seen.
  double contents_edge() const;

  Contents _surface;

 private:
  enum Alarm { closed };

  void read_command_keys();
  void read_item_keys();
  void read_operation_keys();
  void read_phone_keys();
  bool steer(int& selection, int count, double& drawn);
  void glide_to(double& drawn, double to);
  void animate(double& field, Tween tween);

  void switch_to(State state);
  void open_panel(Command panel, State state);
  void close_panel(Command panel);
  void leave_on_cancel(Command panel);
  void end_with_operation(Command panel);
  void slide_out(double offset);
  void close_after_delay();
  void close_once_dialog_ends();

  bool is_showing(int panel) const;
  void rebuild();
  void write_panel(int panel);
  void draw_status() const;
  void draw_menu_heart(Vec2 at) const;

  Labels _side_texts;
  std::array<Labels, command_count> _panel_texts;
};
