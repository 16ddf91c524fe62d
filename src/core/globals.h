#pragma once

#include <string>
#include <string_view>

#include "platform/base/number.h"
#include "platform/graphics/surface.h"
#include "platform/scene/class_info.h"

enum class EffectLevel { full, light, none };

enum class TouchMode { none = 1, zones, pad };

/// How well phase one was won.
enum class Grade { cleared, no_items, no_damage };

/// The values that several parts of the game share for one run. What a single module keeps to
/// itself belongs in a `registry` of its own.
struct Globals {
  // The settings and records. Whoever changes one calls `save_option` (settings/options.h).
  double game_volume = 1;
  EffectLevel effect = EffectLevel::full;
  bool border = false;
  int language = 0;
  bool info = false;      ///< The battle shows deaths, battle starts and damage taken.
  bool start = false;     ///< The first launch is behind the player.
  bool complete = false;  ///< Phase one has been won.
  int death_count = 0;
  int restart_count = 0;        ///< Entries into the battle room.
  double damage_phase1 = 9999;  ///< The least damage taken in a won phase one.
  Grade record_phase1 = Grade::cleared;
  std::string name = "Player";

  bool debug = false;
  bool debug_ui = false;
  bool inf_hp = false;  ///< The hit that would beat the player heals instead.
  bool quick_start = false;
  TouchMode ui_state = TouchMode::none;
  bool classic_ui = false;   ///< The overworld menu's variant opens and closes without gliding.
  ClassRef Panel = nullptr;  ///< The fight panel that FIGHT opens.
  Surface surface_gui;

  // The tally of fights against Quib (boss/quib/quib_records.h).
  double _dead_time_quib = 0;
  double _win_time_quib = 0;

  // Of the current battle.
  double damaged = 0;
  int use_item = 0;     ///< Food eaten.
  bool krtime = false;  ///< Flips with every KR hit.
  int borderCount = 0;  ///< How many pieces make up the arena in this frame.
};

Globals& global();

/// Empty when no numeric global has that name.
NumberRef find_global(std::string_view name);
/// Null when no text global has that name.
std::string* find_global_text(std::string_view name);
