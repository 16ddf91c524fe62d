// "options.ini": the settings and records that outlive a run. The file is read once, into the
// globals; from then on the globals are the truth.
#pragma once

enum class Grade;

/// One key of the file, named after its global.
enum class Option {
  game_volume,
  effect,
  border,
  language,
  info,
  start,
  complete,
  death_count,
  restart_count,
  damage_phase1,
  record_phase1,
  name,
};

/// What is missing from the file, or makes no sense, keeps its default.
void load_options();

/// Writes the present value of one global, leaving the other keys as they are:
///
///   ++global().death_count;
///   save_option(Option::death_count);
///
/// When the file cannot be written the value still holds for this run, and standard error says so.
void save_option(Option option);

/// Updates and saves the three records of phase one from the battle that has just won it.
/// Answers that battle's own grade.
Grade record_phase_one_win();
