// The title: the keys and "Begin", or a saved game's summary and "Continue".
#include <fmt/core.h>

#include "core/flags/flags.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "core/rooms.h"
#include "frontend/save_summary.h"
#include "frontend/screens/beginning.h"
#include "platform/host/window.h"
#include "platform/platform.h"
#include "platform/storage/files.h"

namespace {

// The values are indices into entries_, so they must follow the order of the add_entry() calls
// below.
enum FirstLaunchEntry { begin_game, first_launch_settings };
enum SavedGameEntry { continue_game, reset_game, saved_game_settings };

constexpr std::string_view instructions =
    "{color_text `gray_light`} --- 操作说明 ---{space_y -1}&&{space_y 2}"
    "[Z or ENTER] - 确认&[X or SHIFT] - 取消&[C or CTRL] - 菜单 (游戏中)&"
    "[F2] - 重启游戏&[F4] - 全屏&当HP降为0时，你就输了。";
constexpr NameResponse already_named{"这位旅人已经有名字了。"};

void continue_saved_game() {
  // The flag names this very room, which a missing or damaged record must not pass off as its own.
  Flag_SetRoom(StaticFlag::room, {});
  Player_Load(0);
  if (scene().go_to(Flag_GetRoom(StaticFlag::room))) return;
  window().show_message(fmt::format("ERROR:\nAttempt to goto an unexisting room {}",
                                    Flag_GetInt(StaticFlag::room, Room{}.number())));
  // The game stays in this room, so the flag must name it again after the failed attempt.
  Flag_SetRoom(StaticFlag::room, scene().room());
}

}  // namespace

// The mode is worked out again whenever the title is shown, and it decides what _choice means: 1
// is settings on a first launch but reset beside a save.
void beginning::build_title() {
  _mode = file_exists(Flag_GetSavePath(FlagType::info)) ? Mode::saved_game : Mode::first_launch;
  _mode == Mode::first_launch ? build_first_launch() : build_saved_game();
  highlight_entry(_choice);
}

void beginning::build_first_launch() {
  texts_.add({170, 40}, instructions);
  add_entry({170, 344}, "开始游戏/Begin Game");
  add_entry({170, 384}, "设置/Settings");
}

void beginning::build_saved_game() {
  // Loads the info flags afresh. step_saved_game() later reads the name from them without another
  // load.
  const SaveSummary summary = load_save_summary(SummaryReader::title);
  texts_.add({140, 124}, escape_markup(summary.name));
  texts_.add({308, 124}, summary.level);
  texts_.add({452, 124}, summary.play_time);
  texts_.add({140, 160}, summary.room);
  add_entry({170, 210}, "Continue");
  add_entry({390, 210}, "Reset");
  add_entry({264, 250}, "Settings");
}

void beginning::choose(int entry) {
  _choice = entry;
  highlight_entry(entry);
}

// choose() has already moved _choice when confirm is tested, so down and confirm in one frame open
// the settings.
void beginning::step_first_launch() {
  if (Input_IsPressed(InputAction::down)) choose(first_launch_settings);
  if (Input_IsPressed(InputAction::up)) choose(begin_game);
  if (!Input_IsPressed(InputAction::confirm)) return;
  if (_choice == begin_game) {
    show(Screen::naming);
  } else {
    scene().go_to(room_settings);
  }
}

// Continue and reset lie side by side with settings below, so left and right do nothing from
// settings, and up from there lands on continue.
void beginning::step_saved_game() {
  if (Input_IsPressed(InputAction::left) && _choice == reset_game) choose(continue_game);
  if (Input_IsPressed(InputAction::right) && _choice == continue_game) choose(reset_game);
  if (Input_IsPressed(InputAction::down)) choose(saved_game_settings);
  if (Input_IsPressed(InputAction::up) && _choice == saved_game_settings) choose(continue_game);
  if (!Input_IsPressed(InputAction::confirm)) return;
  if (_choice == continue_game) {
    continue_saved_game();
  } else if (_choice == reset_game) {
    // While _progress is still at the first pass, this confirmation offers yes alone and leads
    // straight to the second naming, so the feint is skipped.
    _naming_name = current_save_summary(SummaryReader::title).name;
    ask_to_confirm(already_named);
  } else {
    scene().go_to(room_settings);
  }
}
