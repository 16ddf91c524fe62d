#pragma once

#include <string>
#include <vector>

#include "frontend/screens/name_grid.h"
#include "frontend/screens/reserved_names.h"
#include "frontend/screens/screen_text.h"
#include "platform/scene/define_class.h"

/// The first screen of a fresh installation, and the place where the hero is named:
///
///   title -> naming -> confirmation -> naming again -> confirmation -> new game
///
/// The first naming is a feint that ends in "Orlen" whatever the player picks.
class beginning : public Instance {
  INSTANCE_CLASS(beginning, Instance);

  enum class Screen { title, naming, confirmation, confirmed };
  enum class Mode { first_launch, saved_game };
  enum class Pass { first, second };
  enum class Answer { no, yes };
  enum Alarm { new_game };

  Screen _menu = Screen::title;
  Mode _mode = Mode::first_launch;
  Pass _progress = Pass::first;
  int _choice = 0;  ///< Counts the title's entries, which depend on `_mode`.

  NamingArea _choice_naming = NamingArea::grid;
  int _choice_naming_letter = 0;
  NamingCommand _choice_naming_command = NamingCommand::quit;
  std::string _naming_name;

  Answer _choice_confirm = Answer::no;
  std::string _confirm_title;
  bool _confirm_valid = true;  ///< The name may be taken.
  double _confirm_name_x = 0;
  double _confirm_name_y = 0;
  double _confirm_name_scale = 0;
  double _confirm_name_offset_x = 0;
  double _confirm_name_offset_y = 0;
  double _confirm_name_angle = 0;
  bool _confirm_name_update = true;

  void on_create() override { show(Screen::title); }
  void on_step() override;
  void on_alarm(int /*alarm*/) override { start_new_game(); }
  void on_draw() override;
  void on_draw_gui() override;

 private:
  /// Where the name stands while it is spelled, and from where it grows.
  static constexpr Vec2 name_spot{280, 110};
  static constexpr Vec2 heading_spot{180, 60};

  void show(Screen screen);
  void add_entry(Vec2 at, std::string_view label);
  void highlight_entry(int chosen) const;

  // beginning_title.cpp
  void build_title();
  void build_first_launch();
  void build_saved_game();
  void step_first_launch();
  void step_saved_game();
  void choose(int entry);

  // beginning_naming.cpp
  void build_naming();
  void step_naming();
  void move_cursor(InputAction direction);
  void highlight_naming() const;
  void pick_letter();
  void run_command();
  void erase_letter();
  void submit_name();

  // beginning_confirmation.cpp
  void ask_to_confirm(NameResponse response);
  void build_confirmation();
  void step_confirmation();
  void highlight_answer() const;
  void tremble();
  void fade_to_new_game();
  void start_new_game();

  TyperGroup texts_{"{gui true}{instant true}{shadow true}{font 1}{scale 2}"};
  /// What the cursor can rest on, in order: the title's entries, the commands or the answers.
  std::vector<Ref<text_typer>> entries_;
  Ref<text_typer> letters_;
};
