/*
 * Draws two text overlays straight onto the screen: the player's running totals, and the debug
 * readings. Both are governed by flags in the globals and return early when theirs is off. The
 * debug one also changes state as it runs, so it has to be called every frame and not just when
 * there is something to show. The boss's clocks are read through class and field names, which
 * keeps this code free of a dependency on the boss.
 */
#include "battle/soul/soul_overlays.h"

#include "assets/fonts.h"
#include "assets/sprites.h"
#include "battle/controller/battle_turn.h"
#include "battle/controller/states.h"
#include "battle/soul/battle_soul.h"
#include "core/globals.h"
#include "platform/platform.h"
#include "platform/storage/encoding.h"

namespace {

/// These belong to the boss, who is built on the battle, so they are known here only by name.
constexpr std::string_view beat_clocks[] = {"battle_turn_quib_1_final", "battle_bg_anim"};

/// To two decimals at most.
std::string number_text(double value) { return format_number(std::round(value * 100) / 100); }

std::string point_text(Vec2 point) { return number_text(point.x) + "," + number_text(point.y); }

std::string_view speed_label() {
  // 75 against 60 reads as 1.25x. A speed that isn't listed, 60 included, gives an empty label.
  switch (runtime().game_speed()) {
    case 120: return "2x";
    case 75: return "1.25x";
    case 30: return "0.5x";
    case 15: return "0.25x";
    case 5: return "0.125x";
    default: return "";
  }
}

void draw_warning(std::string_view text, Vec2 at) {
  draw::text(font_battle_hud, text, at, {.colors = all_corners(Color::red)});
}

void draw_reading(const std::string& text, double y) {
  draw::text(font_battle_hud, text, {0, y}, {.colors = all_corners(Color::yellow)});
}

void draw_beat_clock(std::string_view class_name) {
  // Renaming the class breaks no build: the lookup finds nothing and the readings just disappear.
  // The same happens while no instance is alive.
  const ClassRef type = find_class(class_name);
  Instance* const clock = type ? all(*type).first() : nullptr;
  if (!clock) return;
  const auto read = [&](std::string_view name) {
    const NumberRef field = clock->field(name);
    // A field that isn't found leaves its label on screen with no value after it.
    return field ? number_text(field.get()) : "";
  };
  draw_reading("Beats:" + read("beats"), 140);
  draw_reading("WholeBeat:" + read("whole_beat"), 160);
  draw_reading("Seconds:" + read("seconds"), 180);
}

void draw_readings(const battle_soul& soul) {
  draw::sprite(spr_battle_soul_collision, 0, {soul.x, soul.y});
  draw_reading("FPS:" + number_text(runtime().measured_speed()), 20);
  draw_reading("Inst_count:" + number_text(population().everyone().count()), 40);
  draw_reading("Mouse:" + point_text(scene().to_room(input().mouse_position())), 60);
  draw_reading("Turn:" + number_text(Battle_GetTurnNumber()), 80);
  // Between turns there is no turn object, so these two rows are left out.
  if (const battle_turn* turn = first<battle_turn>()) {
    draw_reading("Time:" + number_text(turn->time), 100);
    draw_reading("Soul:" + point_text(soul.position()), 120);
  }
  for (const std::string_view clock : beat_clocks) draw_beat_clock(clock);
}

}  // namespace

void draw_info_overlay() {
  if (!global().info) return;
  draw::text(font_menu, "死亡次数：" + number_text(global().death_count), {0, 0});
  draw::text(font_menu, "重开次数：" + number_text(global().restart_count), {0, 15});
  draw::text(font_menu, "受击：" + number_text(global().damaged), {0, 30});
}

void run_debug_overlay(const battle_soul& soul) {
  // Written before the early return, so that leaving debug mode also ends the deathlessness. Any
  // value set elsewhere is overwritten here.
  global().inf_hp = global().debug;
  if (!global().debug) return;
  // Toggled before the readings are drawn, so a press takes effect in the same frame.
  if (input().key(Key::control).pressed) global().debug_ui = !global().debug_ui;
  draw_warning("inf_hp", {100, 0});
  draw_warning("Debug", {0, 0});
  draw_warning(speed_label(), {545, 381});
  if (global().debug_ui) draw_readings(soul);
}
