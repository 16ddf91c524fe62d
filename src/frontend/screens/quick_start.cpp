/*
 * Builds the records text once, when the screen is created, and draws the two phase entries anew
 * on each frame. Each step then waits for one of two keys: confirm on phase one stops all sound
 * and starts the encounter, and cancel goes back to the menu.
 */
#include "frontend/screens/quick_start.h"

#include <fmt/core.h>

#include <array>

#include "battle/encounter/encounter.h"
#include "boss/quib/battle_enemy_quib.h"
#include "core/globals.h"
#include "core/input/actions.h"
#include "core/rooms.h"
#include "frontend/screens/screen_text.h"
#include "platform/platform.h"

DEFINE_CLASS(quick_start, choice);

namespace {

struct GradeLook {
  std::string_view label;
  std::string_view color;
};

/// In the order of `Grade`.
constexpr std::array<GradeLook, 3> grade_looks{{
    {"通关", "white"},
    {"无药", "yellow"},
    {"无伤", "red"},
}};

std::string records_markup() {
  const Globals& records = global();
  // One grade supplies both the label and the colour, and `at` throws for a value beyond the three
  // looks.
  const GradeLook& grade = grade_looks.at(static_cast<int>(records.record_phase1));
  // Ends by switching back to white, or the words after a graded value would take its colour too.
  const auto graded = [&](const auto& value) {
    return fmt::format("{{color_text `{}`}}{}{{color_text `white`}}", grade.color, value);
  };
  return fmt::format(
      "死亡次数：{}&重开次数：{}&最佳成绩：&&一阶段：&受击：{}&达成：{}&&&&&[R] - 战斗中快速重开",
      records.death_count, records.restart_count, graded(records.damage_phase1),
      graded(grade.label));
}

}  // namespace

void quick_start::on_create() { TyperGroup(plain_screen_prefix).add({20, 80}, records_markup()); }

void quick_start::on_step() {
  if (Input_IsPressed(InputAction::confirm) && choice == Phase::one) {
    audio().stop_all();
    global().quick_start = true;
    Encounter_Start(quib_encounter);
  } else if (Input_IsPressed(InputAction::cancel)) {
    scene().go_to(room_menu);
  }
}

void quick_start::on_draw() {
  draw_entry("- 一阶段 -", {360, 200}, entry_color(choice == Phase::one));
  // Passed as locked, so it is grey unless chosen.
  draw_entry("- 二阶段 -", {360, 280}, entry_color(choice == Phase::two, false));
}
