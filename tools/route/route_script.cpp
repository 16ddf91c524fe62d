/*
 * Turns flown keys into playtest commands. `note` gathers one turn's keys; once the turn number
 * rises, they are written out as holds, waits and taps, followed by checks of turn and damage.
 * `finish` writes the rest between the first command and the closing checks, so it comes after the
 * last `note`.
 */
#include "route/route_script.h"

#include <fmt/core.h>

void RouteScript::note(const Pilot& pilot, Keys keys) {
  pending_.push_back(keys);
  if (pilot.turn() <= turn_) return;
  write_pending_keys();
  text_ += fmt::format("expect battle._turn_number == {}\nexpect global.damaged == {}\n\n", ++turn_,
                       pilot.damage());
}

void RouteScript::write_holds(Keys keys) {
  for (const auto& [bit, key] : keys::codes) {
    // Only bits that differ get a line: going from 4 to 20 writes just a `hold` for slow.
    if ((keys ^ held_) & bit)
      text_ += fmt::format("{} {}\n", keys & bit ? "hold" : "release", static_cast<int>(key));
  }
  held_ = keys;
}

void RouteScript::write_pending_keys() {
  for (std::size_t at = 0; at < pending_.size();) {
    const bool taps = pending_[at] & keys::confirm;
    write_holds(pending_[at] & ~keys::confirm);
    int frames = 0;
    // A tapping run has confirm down on its even frames, counted from 0: keys 33, 1, 33, 1, 1 give
    // a run of four, then a wait of one.
    const auto expected = [&] { return taps && frames % 2 == 0 ? held_ | keys::confirm : held_; };
    for (; at < pending_.size() && pending_[at] == expected(); ++at) ++frames;
    frame_ += frames;
    text_ +=
        taps ? fmt::format("until frame == {} {} {}\n", frame_, frames, static_cast<int>(Key::z))
             : fmt::format("wait {}\n", frames);
  }
  pending_.clear();
}

std::string RouteScript::finish(const Pilot& pilot) {
  write_pending_keys();
  return fmt::format(
      "# From the main menu to the demo's end, by keys alone. After a change to the fight, record "
      "it\n"
      "# anew with: cmake --build build --target record_winning_run\n"
      "{}\n{}"
      "expect battle_turn_quib_2_survive.time == 666\n"
      "expect global.damaged == {}\n"
      "expect global.debug == 0\n"
      "expect global.complete == 1\n",
      Pilot::first_command, text_, pilot.damage());
}
