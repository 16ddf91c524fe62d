/*
 * Turns lines of text into actions on a running game. run_line looks up the first word in a table,
 * checks how many words follow and calls the matching member function; failures travel as
 * ScriptError, at which run_script stops. Commands that take game time spend it through run_frame,
 * which also counts and times the frames. Input is reported before the frame that is to see it.
 * Only the engine is replaced by a relaunch: the frame count and the timings belong to the driver
 * and carry on.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <numeric>
#include <sstream>
#include <utility>

#include "game/game.h"
#include "platform/scene/instances.h"
#include "playtest/script_error.h"
#include "playtest/values.h"

namespace {

void say(const std::string& line) {
  fmt::print("{}\n", line);
  // Flushing lets a program that reads through a pipe see each line at once, while the game still
  // runs.
  std::fflush(stdout);
}

// The count itself is excluded: with a count of 10, the text may be 0 to 9.
int parse_index(std::string_view text, int count) {
  const int index = parse_whole_number(text);
  if (index < 0 || index >= count) {
    throw ScriptError(fmt::format("{} is not from 0 to {}", index, count - 1));
  }
  return index;
}

int parse_frames(std::string_view text) { return parse_index(text, INT32_MAX); }
Key parse_key(std::string_view text) { return Key{parse_index(text, key_count)}; }

Vec2 parse_point(std::string_view x_text, std::string_view y_text) {
  const auto x = parse_number(x_text);
  const auto y = parse_number(y_text);
  if (!x || !y) throw ScriptError(fmt::format("\"{} {}\" is not a position", x_text, y_text));
  return {*x, *y};
}

}  // namespace

Driver::Driver(std::uint32_t seed, Video video)
    : options_{.video = video, .audio = AudioOutput::silent, .seed = seed} {
  relaunch({});
}

bool Driver::run_script(std::istream& script) {
  std::string line;
  // Blank lines and comments count too, so the number matches the script's own lines. Exceptions
  // other than ScriptError pass on to the caller.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      run_line(line);
    } catch (const ScriptError& error) {
      fmt::print(stderr, "line {}: {}: {}\n", number, line, error.what());
      return false;
    }
  }
  // getline ends the loop both at the end of the script and on a read error; bad() tells the error
  // apart.
  if (script.bad()) fmt::print(stderr, "The script cannot be read.\n");
  return !script.bad();
}

void Driver::run_line(std::string_view line) {
  static constexpr struct {
    std::string_view name;
    std::size_t fewest_words;
    std::size_t most_words;
    void (Driver::*run)(const Words&);
  } commands[] = {
      {"wait", 1, 1, &Driver::wait},       {"hold", 1, 1, &Driver::hold},
      {"release", 1, 1, &Driver::release}, {"tap", 1, 1, &Driver::tap},
      {"touch", 3, 3, &Driver::touch},     {"lift", 1, 1, &Driver::lift},
      {"until", 4, 5, &Driver::until},     {"expect", 3, 3, &Driver::expect},
      {"print", 1, 1, &Driver::print},     {"set", 2, 2, &Driver::set},
      {"room", 1, 1, &Driver::room},       {"create", 3, 3, &Driver::create},
      {"shot", 1, 1, &Driver::shot},       {"record", 1, 1, &Driver::record},
      {"stats", 0, 0, &Driver::stats},     {"relaunch", 0, 0, &Driver::relaunch},
      {"window", 2, 2, &Driver::window},
  };

  // Everything from the first # on is a comment. Without one, find gives npos and substr keeps the
  // whole line.
  std::istringstream stream{std::string(line.substr(0, line.find('#')))};
  std::string name;
  // A blank line, or one with nothing but a comment, succeeds without doing anything.
  if (!(stream >> name)) return;
  const Words words(std::istream_iterator<std::string>(stream), {});
  for (const auto& command : commands) {
    if (command.name != name) continue;
    // The limits leave out the command's name: "until room == room_battle 300" has four words, and
    // a key would be the fifth.
    if (words.size() < command.fewest_words || words.size() > command.most_words) {
      throw ScriptError("the command has the wrong number of words");
    }
    return (this->*command.run)(words);
  }
  throw ScriptError("there is no such command");
}

// Once the game has quit, frames are neither run nor counted, so a long wait just returns.
void Driver::run_frame() {
  if (!engine_->is_running()) return;
  const auto start = std::chrono::steady_clock::now();
  engine_->run_frame();
  engine_->graphics().finish();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  frame_ms_.push_back(spent.count());
  ++frames_;
}

// The frame count is the driver's own and can be read even after the game has quit. Other names
// then give `none`, as read_value needs a running game.
StoredValue Driver::read(std::string_view name) const {
  if (name == "frame") return static_cast<double>(frames_);
  return engine_->is_running() ? read_value(name) : no_value;
}

void Driver::require_running() const {
  if (!engine_->is_running()) throw ScriptError("the game has quit");
}

void Driver::wait(const Words& words) {
  for (int left = parse_frames(words[0]); left > 0; --left) run_frame();
}

void Driver::hold(const Words& words) { input().report_key(parse_key(words[0]), true); }

void Driver::release(const Words& words) { input().report_key(parse_key(words[0]), false); }

// Takes two frames, one with the key down and one with it up, so that the game can notice both
// changes.
void Driver::tap(const Words& words) {
  hold(words);
  run_frame();
  release(words);
  run_frame();
}

void Driver::touch(const Words& words) {
  input().report_touch(parse_index(words[0], touch_count), parse_point(words[1], words[2]));
}

void Driver::lift(const Words& words) { input().report_lift(parse_index(words[0], touch_count)); }

// Checks before each frame and once more after the last, so a limit of 0 checks once and runs
// nothing. The value, limit and key are parsed first, and a mistake in them fails before time
// moves.
void Driver::until(const Words& words) {
  const StoredValue wanted = parse_value(words[2]);
  const int limit = parse_frames(words[3]);
  const bool has_key = words.size() > 4;
  const Key key = has_key ? parse_key(words[4]) : Key{};
  for (int frame = 0; !compare(read(words[0]), words[1], wanted); ++frame) {
    if (frame == limit) throw ScriptError("found " + format_value(read(words[0])));
    // Down on even frames and up on odd ones, which makes a fresh press every second frame.
    if (has_key) input().report_key(key, frame % 2 == 0);
    run_frame();
  }
  // The condition may come true just after a frame with the key down.
  if (has_key) input().report_key(key, false);
}

void Driver::expect(const Words& words) {
  const StoredValue found = read(words[0]);
  if (!compare(found, words[1], parse_value(words[2]))) {
    throw ScriptError("found " + format_value(found));
  }
}

void Driver::print(const Words& words) { say(format_value(read(words[0]))); }

void Driver::set(const Words& words) {
  require_running();
  write_value(words[0], words[1]);
}

void Driver::room(const Words& words) {
  require_running();
  if (!scene().go_to(scene().find_room(words[0]))) throw ScriptError("there is no such room");
  // The change is made here and followed by one frame, so the script's next line already finds the
  // new room.
  scene().change_room();
  run_frame();
}

void Driver::create(const Words& words) {
  require_running();
  const Vec2 at = parse_point(words[1], words[2]);
  ::create(parse_class(words[0]), at.x, at.y);
}

void Driver::shot(const Words& words) {
  // The same script is to run with and without video.
  if (options_.video == Video::none) return fmt::print(stderr, "No video, so no {}\n", words[0]);
  if (!graphics().read_window().save_png(words[0])) throw ScriptError("cannot save the picture");
}

void Driver::record(const Words& words) {
  if (!audio().record(words[0])) throw ScriptError("cannot record the sound");
}

void Driver::stats(const Words&) {
  // Takes the timings and leaves an empty list, so the next `stats` covers only the frames after
  // this one.
  std::vector<double> ms = std::exchange(frame_ms_, {});
  const std::size_t frames = ms.size();
  // A lone zero gives the mean and the maximum something to work on, while the count taken above
  // still says 0.
  if (ms.empty()) ms.push_back(0);
  std::ranges::sort(ms);
  // With 200 frames the p99 is index 198 of the sorted times, the second slowest. The index is
  // below the size for any count.
  say(fmt::format("frames {} mean_ms {:.4f} p99_ms {:.4f} max_ms {:.4f}", frames,
                  std::reduce(ms.begin(), ms.end()) / ms.size(), ms[ms.size() * 99 / 100],
                  ms.back()));
}

// emplace destroys the old engine before it builds the next, and the same options give it the same
// seed.
void Driver::relaunch(const Words&) { engine_.emplace(vellhaven(), options_); }

void Driver::window(const Words& words) {
  constexpr int largest_side = 8192;
  engine_->window().set_size(
      {parse_index(words[0], largest_side), parse_index(words[1], largest_side)});
}
