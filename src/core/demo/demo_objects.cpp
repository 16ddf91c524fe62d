/*
 * Records or replays one frame of input per step. Both kinds do it in the begin step, share the
 * recording held by demo_deck, and are filled by load after creation. The recorder writes its text
 * to the flag when it is destroyed; the player overrides input states until it is destroyed.
 */
#include "core/demo/demo_objects.h"

#include <utility>

#include "assets/fonts.h"
#include "assets/sprites.h"
#include "core/flags/flags.h"
#include "platform/platform.h"

DEFINE_CLASS(demo_deck, _paused, _frame_number, _icon_show_tick);
DEFINE_CLASS(demo_recorder);
DEFINE_CLASS(demo_player, _frame_current, _fps);

namespace {

constexpr int blink_period = 62;
// The icon is lit for ticks 0 to 45 and dark for 46 to 61.
constexpr int last_lit_tick = 45;

void draw_readout(std::string_view text, Vec2 at, Align align) {
  draw::text(font_dotumche, text, at, {.colors = all_corners(Color::red), .align_x = align});
}

}  // namespace

void demo_deck::on_create() {
  persistent = true;
  depth = -500;
}

void demo_deck::load(Recording recording) {
  recording_ = std::move(recording);
  // A new recording has no frames yet, so the recorder counts up from 0, while the player gets the
  // full length.
  _frame_number = static_cast<int>(recording_.frames.size());
  rng().seed(recording_.seed);
}

void demo_deck::on_step() {
  // A deck that is not running stays at tick 0, so its icon is shown without blinking.
  _icon_show_tick = is_running() ? (_icon_show_tick + 1) % blink_period : 0;
}

void demo_deck::draw_blinking(Sprite icon) const {
  if (_icon_show_tick > last_lit_tick) return;
  draw::sprite(icon, 0, {.x = 320, .y = 80, .scale_x = 2, .scale_y = 2});
}

void demo_recorder::on_begin_step() {
  if (!is_running()) return;
  Recording::Frame& frame = recording_.frames.emplace_back();
  frame.frames_per_second = runtime().measured_speed();
  for (const InputAction action : recording_.actions)
    frame.states.push_back(Input_GetState(action));
  ++_frame_number;
}

void demo_recorder::on_draw_gui() {
  draw_blinking(spr_demo_recording);
  draw_readout(std::to_string(_frame_number), {320, 100}, Align::center);
}

void demo_recorder::on_destroy() { Flag_SetText(demo_recording_flag, recording_.encode()); }

bool demo_player::is_running() const {
  // After the last frame the player stays but no longer runs, so its counter stops at the full
  // length.
  return Parent::is_running() && _frame_current < _frame_number;
}

void demo_player::on_begin_step() {
  if (!is_running()) return;
  const Recording::Frame& frame = recording_.frames.at(_frame_current++);
  _fps = frame.frames_per_second;
  for (std::size_t index = 0; index < frame.states.size(); ++index) {
    Input_SetStateOverride(recording_.actions[index], frame.states[index]);
  }
}

void demo_player::on_draw_gui() {
  draw_blinking(spr_demo_playing);
  draw_readout(std::to_string(_frame_current), {315, 100}, Align::end);
  draw_readout("/", {320, 100}, Align::center);
  draw_readout(std::to_string(_frame_number), {325, 100}, Align::start);
  draw_readout(std::to_string(_fps), {5, 5}, Align::start);
}

void demo_player::on_destroy() {
  for (const InputAction action : recording_.actions) Input_RemoveStateOverride(action);
}
