/*
 * Slides the main menu's entries in, moves the cursor past locked ones and acts on the one chosen.
 * One table ties each entry to its label, its height and the field that holds its x, so the
 * entrance animation and the drawing walk the same rows. Starting the game locks the keys, fades
 * out and leaves by alarm, while the other open choices act at once.
 */
#include "frontend/screens/menu.h"

#include <cmath>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites.h"
#include "core/globals.h"
#include "core/input/actions.h"
#include "core/rooms.h"
#include "core/screen/fader.h"
#include "core/tween/tween.h"
#include "frontend/screens/menu_character.h"
#include "frontend/screens/screen_text.h"
#include "platform/platform.h"

DEFINE_CLASS(menu, sin_x, choice, key, inst_text_x0, inst_text_x1, inst_text_x2, inst_text_x3,
             inst_text_x4, inst_text_x5);

namespace {

using Entry = menu::Entry;

struct Row {
  Entry entry;
  std::string_view label;
  double menu::*x;
  double y;
};

constexpr Row rows[] = {
    {Entry::start, "开始游戏", &menu::inst_text_x0, 200},
    {Entry::quick_start, "快速开始", &menu::inst_text_x1, 240},
    {Entry::settings, "设置", &menu::inst_text_x2, 280},
    {Entry::achievements, "成就", &menu::inst_text_x3, 320},
    {Entry::credits, "感谢名单", &menu::inst_text_x4, 360},
    {Entry::quit, "退出", &menu::inst_text_x5, 400},
};

constexpr int fade_frames = 60;

// Achievements are never unlocked, quick start is once global().complete is set, and the rest
// always are.
bool is_unlocked(Entry entry) {
  return entry == Entry::quick_start ? global().complete : entry != Entry::achievements;
}

}  // namespace

void menu::on_create() {
  the<fader>().color = Color::black;
  Fader_Fade(1, 0, fade_frames);
  create<menu_character>();
  // The music may still be playing on return from another screen, and must not be started a second
  // time.
  if (!audio().is_playing(mus_The_Choice)) audio().play(mus_The_Choice, {.loop = true});
  for (const Row& row : rows) {
    // Each entry sets off two frames after the one above: the first at 0 and the last at 2 * 5 =
    // 10, so the slide is over after 50 frames.
    const double delay = 2 * static_cast<int>(row.entry);
    Anim_Create(*this, row.x, {.curve = back_out, .to = 60, .frames = 40, .delay = delay});
  }
}

void menu::on_step() {
  // Returning here also halts sin_x, so the swaying freezes while the game starts.
  if (key) return;
  if (Input_IsPressed(InputAction::down) && choice != Entry::quit) move_cursor(1);
  if (Input_IsPressed(InputAction::up) && choice != Entry::start) move_cursor(-1);
  if (Input_IsPressed(InputAction::confirm)) confirm();
  sin_x += 0.1;
}

// From settings, 2, a step down passes achievements, 3, and stops at credits, 4. The caller must
// not step outwards from the first or last entry, as nothing here checks the range.
void menu::move_cursor(int step) {
  // The first and the last entry are never locked.
  do {
    choice = static_cast<Entry>(static_cast<int>(choice) + step);
  } while (!is_unlocked(choice));
  audio().play(snd_menu_switch);
}

void menu::confirm() {
  if (choice != Entry::quick_start) audio().play(snd_menu_confirm);
  switch (choice) {
    case Entry::start: start_game(); break;
    case Entry::quick_start: scene().go_to(room_quickstart); break;
    case Entry::settings: scene().go_to(room_settings); break;
    case Entry::achievements: break;
    case Entry::credits: scene().go_to(room_credits); break;
    case Entry::quit: runtime().quit(); break;
  }
}

void menu::start_game() {
  Fader_Fade(current_alpha, 1, fade_frames);
  audio().set_gain(mus_The_Choice, 0, 1000);
  key = true;
  set_alarm(enter_corridor, fade_frames + 1);
}

void menu::on_alarm(int /*alarm*/) {
  audio().stop(mus_The_Choice);
  // on_create() doesn't set the gain, so without this the music would come back silent.
  audio().set_gain(mus_The_Choice, 1);
  Fader_Clear();
  scene().go_to(room_corridor);
}

void menu::on_draw() {
  // x sways between 90 and 150. As sin_x grows by 0.1 a step, one full swing takes about 314
  // steps.
  draw::sprite(spr_menu, 0, {.x = 120 + 30 * std::sin(sin_x / 5), .y = 240, .alpha = 0.6});
  draw::sprite(spr_logo, 1, {.x = 320, .y = 70, .scale_x = 1.5, .scale_y = 1.5});
  draw_game_title(110);
  for (const Row& row : rows) {
    draw_entry(row.label, {this->*row.x, row.y},
               entry_color(row.entry == choice, is_unlocked(row.entry)));
  }
  if (!is_unlocked(Entry::quick_start)) draw_unlock_hint();
}

void menu::draw_unlock_hint() const {
  draw::text(font_menu, "首次通关后解锁!", {230, 250},
             {.colors = all_corners(Color::yellow),
              .angle = 10 * std::sin(sin_x),
              .align_x = Align::center});
}
