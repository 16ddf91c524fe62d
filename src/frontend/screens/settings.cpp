/*
 * Shows the settings as rows of text that are thrown away and made again whenever the cursor or a
 * shown value changes. The begin step moves the cursor and starts the way out, and the step
 * applies confirm and steers the volume. Once `_key` is set neither takes input, and the begin
 * step just waits for the fader to cover the screen before it changes rooms. The volume bar and
 * its percentage are drawn from the global value on each frame, so they need no rebuild.
 */
#include "frontend/screens/settings.h"

#include <algorithm>
#include <array>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "core/globals.h"
#include "core/input/actions.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "core/rooms.h"
#include "core/screen/border.h"
#include "core/screen/fader.h"
#include "core/settings/options.h"
#include "platform/host/window.h"
#include "platform/platform.h"

DEFINE_CLASS(settings, _text_y, _key, _choice);

namespace {

constexpr int fade_frames = 20;
constexpr double volume_bar_width = 80;

/// In the order of `EffectLevel`.
constexpr std::array effect_names{"全开", "轻量", "关闭"};

std::string on_or_off(bool on) { return on ? "开" : "关"; }

// Rounding matters here: in doubles 0.29 * 100 comes out just under 29, and cutting it off would
// give 28.
int volume_percent() { return round_to_int(global().game_volume * 100); }

/// Counting in whole percent keeps a long hold from drifting off the hundredths.
void nudge_volume(int percent) {
  // At the ends this gives exactly 0 and 1, so the comparisons in `steer_volume` stop a held key,
  // and its sound, right there. In between, 0.57 becomes 57, then 58, then 0.58.
  global().game_volume = std::clamp(volume_percent() + percent, 0, 100) / 100.0;
  audio().play(snd_menu_switch);
}

void steer_volume() {
  // Reads held keys, so the volume moves one percent for each step that the key stays down.
  if (Input_IsHeld(InputAction::left) && global().game_volume > 0) {
    nudge_volume(-1);
  } else if (Input_IsHeld(InputAction::right) && global().game_volume < 1) {
    nudge_volume(1);
  }
  save_option(Option::game_volume);
}

void cycle_effects() {
  // Wraps from the last level to the first: with three names, 2 gives (2 + 1) % 3 = 0. A new level
  // needs a name in `effect_names`, or it is never reached.
  const std::size_t next = (static_cast<std::size_t>(global().effect) + 1) % effect_names.size();
  global().effect = static_cast<EffectLevel>(next);
  save_option(Option::effect);
}

void leave() {
  // Only the main menu has music, so it tells where the player came from.
  scene().go_to(audio().is_playing(mus_The_Choice) ? room_menu : room_beginning);
  // The fader is opaque when this runs, so the next room appears out of the black.
  Fader_Fade(1, 0, fade_frames);
}

}  // namespace

void settings::rebuild() {
  // Remembered along with the row that shows it, so that `on_step` can tell when the window no
  // longer matches the text.
  shows_fullscreen_ = window().is_fullscreen();
  texts_.clear();
  texts_.add({250, 20}, "{scale 3}游戏设置");
  texts_.add({170, 440}, "{color_text `gray`}{font 0}[ 按下X 或Shift 返回]");
  add_row(Row::volume, "游戏音{space_x -3}量：");  // The colon keeps clear of the bar.
  add_row(Row::effects, std::string("特效：") + effect_names.at(static_cast<int>(global().effect)));
  add_row(Row::border, "边框：" + on_or_off(global().border));
  add_row(Row::fullscreen, "全屏：" + on_or_off(shows_fullscreen_));
  // The name is the player's own text, and unescaped it could be read as markup.
  add_row(Row::rename, "更改名称：" + escape_markup(Player_GetName()));
  add_row(Row::info, "显示信息：" + on_or_off(global().info));
}

void settings::add_row(Row row, std::string_view markup) {
  recolor(texts_.add({120, row_y(row)}, markup), entry_color(row == _choice));
}

// The first row stands one spacing below `_text_y`: volume at 100 + 40 = 140, and info, the sixth,
// at 340. `on_draw` places the bar by it too.
double settings::row_y(Row row) const { return _text_y + 40 * (static_cast<int>(row) + 1); }

void settings::on_begin_step() {
  if (_key) {
    // The room changes only behind a fully opaque fader.
    if (the<fader>().alpha >= 1) leave();
    return;
  }
  // The list does not wrap. These two tests also keep the cast in `move_cursor` within `Row`, so
  // they must name the first and the last row.
  if (Input_IsPressed(InputAction::up) && _choice != Row::volume) move_cursor(-1);
  if (Input_IsPressed(InputAction::down) && _choice != Row::info) move_cursor(1);
  if (Input_IsPressed(InputAction::cancel)) {
    the<fader>().color = Color::black;
    Fader_Fade(0, 1, fade_frames);
    _key = true;
  }
}

void settings::move_cursor(int step) {
  _choice = static_cast<Row>(static_cast<int>(_choice) + step);
  audio().play(snd_menu_switch);
  rebuild();
}

void settings::on_step() {
  // F4 switches the window behind this screen's back.
  if (shows_fullscreen_ != window().is_fullscreen()) rebuild();
  // A rename in the middle of the fade would leave the naming screen black.
  if (_key) return;
  if (Input_IsPressed(InputAction::confirm)) {
    apply_choice();
    // Played after the choice is applied, because renaming stops all audio and would cut the sound
    // off.
    audio().play(snd_menu_confirm);
    rebuild();
  }
  if (_choice == Row::volume) steer_volume();
}

// Changes nothing of the screen itself; the caller rebuilds the rows from the new values.
void settings::apply_choice() const {
  switch (_choice) {
    case Row::volume: break;
    case Row::effects: cycle_effects(); break;
    case Row::border:
      global().border = !global().border;
      Border_SetEnabled(global().border);
      save_option(Option::border);
      break;
    case Row::fullscreen: window().set_fullscreen(!window().is_fullscreen()); break;
    case Row::rename:
      audio().stop_all();
      scene().go_to(room_beginning);
      break;
    case Row::info:
      global().info = !global().info;
      save_option(Option::info);
      break;
  }
}

void settings::on_draw() {
  const double top = row_y(Row::volume);
  draw::rectangle(Rect::sized(240, top + 7, volume_bar_width, 20), Color::red);
  // Lies over the full red bar: a volume of 0.5 covers 40 of its 80 pixels.
  draw::rectangle(Rect::sized(240, top + 7, volume_bar_width * global().game_volume, 20),
                  Color::yellow);
  draw::text(font_determination_mono, std::to_string(volume_percent()) + "%", {360, top},
             {.colors = all_corners(entry_color(_choice == Row::volume)),
              .scale_x = 2,
              .scale_y = 2,
              .align_x = Align::center});
}
