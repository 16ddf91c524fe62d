// Where each value lives in the flag store. Save files hold these numbers.
#pragma once

enum class FlagType {
  static_record,  ///< The player's stats and belongings.
  dynamic,        ///< Story switches.
  temporary,      ///< Handed from one room to the next, and never saved.
  info,           ///< The summary of a save.
  settings,
  demo,
};

enum class StaticFlag {
  name,
  lv,
  hp_max,
  hp,
  atk,
  atk_item,
  def,
  def_item,
  spd,
  spd_item,
  inv,
  inv_item,
  exp,
  gold,
  first_item,
  weapon = 22,
  armor,
  first_phone,
  fight_panel = 32,
  plot,
  kills = 35,
  room,
  play_seconds,
  first_box_item,
  kr = 59,
};

enum class TempFlag {
  save_slot = 1,
  encounter,
  battle_return_room,
  gameover_soul_x,
  gameover_soul_y,
  warp_landmark,
  warp_direction,
  typer_choice,
  frame_skip,
  shop,
  shop_return_room,
};

enum class InfoFlag { name, lv, play_seconds, room };

/// One slot of one type. A named slot converts by itself: `Flag_Get(StaticFlag::hp)`.
struct Flag {
  constexpr Flag(FlagType of_type, int at_slot) : type(of_type), slot(at_slot) {}
  constexpr Flag(StaticFlag named) : Flag(FlagType::static_record, static_cast<int>(named)) {}
  constexpr Flag(TempFlag named) : Flag(FlagType::temporary, static_cast<int>(named)) {}
  constexpr Flag(InfoFlag named) : Flag(FlagType::info, static_cast<int>(named)) {}

  FlagType type;
  int slot;
};

inline constexpr Flag demo_recording_flag{FlagType::demo, 0};
