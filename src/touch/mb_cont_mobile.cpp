/*
 * Keeps three things in step: the touch mode in global().ui_state, the control instances and the
 * number in the ini file. Creation loads the mode and builds its controls. Each Backspace press
 * then goes through switch_to, cycling from none to zones to pad and back to none.
 */
#include "touch/mb_cont_mobile.h"

#include <cstdio>

#include "assets/sounds.h"
#include "core/globals.h"
#include "platform/platform.h"
#include "platform/storage/ini_file.h"
#include "touch/mobilecontrols.h"
#include "touch/mobilekey.h"

DEFINE_CLASS(mb_cont_mobile);

namespace {

constexpr const char* section = "UI";
constexpr const char* mode_key = "state";

void create_controls() {
  if (global().ui_state == TouchMode::zones) create<mobilekey>();
  if (global().ui_state == TouchMode::pad) create<mobilecontrols>();
}

void save_mode() {
  IniFile file(mb_cont_mobile::config_path);
  file.set_number(section, mode_key, static_cast<double>(global().ui_state));
  if (!file.save()) {
    std::fprintf(stderr, "Cannot write %s: the touch mode holds for this run only.\n",
                 mb_cont_mobile::config_path);
  }
}

}  // namespace

void mb_cont_mobile::on_create() {
  persistent = true;
  // Without a stored number the mode is none, so no controls appear until the first Backspace.
  const double stored =
      IniFile(config_path).number(section, mode_key, static_cast<double>(TouchMode::none));
  global().ui_state = number_as<TouchMode>(stored);
  create_controls();
}

void mb_cont_mobile::on_step() {
  if (!input().key(Key::backspace).pressed) return;
  // A stored number that is no mode shows no controls, and stays as it is.
  switch (global().ui_state) {
    case TouchMode::none: return switch_to(TouchMode::zones, snd_save_sup_mobile);
    case TouchMode::zones: return switch_to(TouchMode::pad, snd_mercyadd_mobile);
    case TouchMode::pad: return switch_to(TouchMode::none, snd_equip_mb_mobile);
  }
}

void mb_cont_mobile::switch_to(TouchMode mode, Sound sound) {
  audio().play(sound);
  // Clears both kinds, whichever was on, so two sets never stand together. The new mode must be
  // stored before create_controls and save_mode, as both read it from global().
  destroy_all<mobilekey>();
  destroy_all<mobilecontrols>();
  global().ui_state = mode;
  create_controls();
  save_mode();
}
