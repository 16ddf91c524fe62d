/*
 * Shows timed caption lines on a panel that follows their height. `CC_Add` queues a line with each
 * live instance, and the step turns queued lines into typers, counts them down and moves the spent
 * ones to a list of fading lines. The order within the step matters: the height is summed after
 * lines have come and gone, and both the panel and the stacking use that sum. Tweens drive the
 * opacities and the panel's height.
 */
#include "text/closed_captions.h"

#include <algorithm>
#include <utility>

#include "assets/sprites.h"
#include "core/tween/tween.h"
#include "platform/scene/instances.h"
#include "text/text_typer.h"

DEFINE_CLASS(closed_captions, _x, _y, _left, _right, _up, _down, _color, _alpha, _alpha_base,
             _showed, _up_previous);

namespace {

constexpr const char* line_style = "{instant true}{alpha 1}{gui true}{scale 2}{depth -200}";

// Also the count with which a line enters `_fading`, so that its typer outlives its tween.
constexpr int fade_frames = 10;
/// The panel comes this much before its first line, and goes this much after its last.
constexpr int panel_lead = 5;

enum class Fade { in, out };

// Runs from 0 to 1 or back, whatever the field holds now. The earlier tween goes first, so that
// two never drive the same field.
template <class T>
void fade(T& target, double T::*opacity, Fade way, double delay = 0) {
  const double from = way == Fade::in ? 0 : 1;
  Anim_Destroy(target, opacity);
  Anim_Create(target, opacity,
              {.from = from, .to = 1 - from, .frames = fade_frames, .delay = delay});
}

}  // namespace

// Without a live instance the line is dropped, and the result is still true.
bool CC_Add(const std::string& text, int frames) {
  for (auto& captions : all<closed_captions>()) captions._queue.push_back({text, frames});
  return true;
}

void closed_captions::on_create() {
  depth = -100;
  persistent = true;
}

void closed_captions::on_step() {
  show_queued_lines();
  retire_expired_lines();
  double height = 0;
  for (const Line& line : _shown) height += line.typer ? line.typer->height : 0;
  resize_panel(height);
  stack_lines(height);
  destroy_faded_lines();
  fade_panel();
}

void closed_captions::show_queued_lines() {
  // Emptying the queue first means that a line added during the loop waits for the next step.
  for (const QueuedLine& line : std::exchange(_queue, {})) {
    // The closing line break makes the typer's height count the last line too.
    auto& typer = TextTyper_Add(0, 0, 0, line_style + line.text + "&");
    typer.override_alpha_enabled = true;
    typer.override_alpha = 0;
    // `on_step` reads the typer's height in this same step, so the text has to be laid out by now.
    typer.type_now();
    fade(typer, &text_typer::override_alpha, Fade::in, panel_lead);
    _shown.push_back({typer, line.frames});
  }
}

/// Lines leave in the order in which they came, so a short one waits for a long one before it.
void closed_captions::retire_expired_lines() {
  for (Line& line : _shown) {
    // Every line counts down, also while it waits. Of two lines added together with 60 and 10
    // frames, the second reaches 0 on the tenth step but leaves with the first on the sixtieth. A
    // line whose typer is gone drops to 0 and holds up nobody.
    line.frames_left = line.typer && line.frames_left > 0 ? line.frames_left - 1 : 0;
  }
  for (; !_shown.empty() && _shown.front().frames_left == 0; _shown.pop_front()) {
    const Ref<text_typer>& typer = _shown.front().typer;
    // The loop still removes the line; there is just nothing left to fade.
    if (!typer) continue;
    fade(*typer, &text_typer::override_alpha, Fade::out);
    _fading.push_back({typer, fade_frames});
  }
}

void closed_captions::resize_panel(double height) {
  // Compares with the goal, not with `_up`, so a running glide is not started afresh on each step.
  if (height == _up_previous) return;
  // It shrinks only once the line that left has faded.
  const double delay = height < _up_previous ? fade_frames : 0;
  Anim_Destroy(*this, &closed_captions::_up);
  Anim_Create(*this, &closed_captions::_up,
              {.curve = cubic_out, .to = height, .frames = 10, .delay = delay});
  _up_previous = height;
}

void closed_captions::stack_lines(double height) {
  // While the panel grows, the lines hang from its moving top; while it shrinks, they already
  // stand at their final height. With `_y` 400 and a height of 60, an `_up` of 40 gives 360, and
  // an `_up` of 80 gives 340.
  double top = _y - std::min(height, _up);
  for (const Line& line : _shown) {
    if (!line.typer) continue;
    const bool is_newest = &line == &_shown.back();
    // The newest line stands at the bottom from the start, instead of riding up with the panel.
    line.typer->move_to({_x - _left, is_newest ? _y - line.typer->height : top});
    top += line.typer->height;
  }
}

void closed_captions::destroy_faded_lines() {
  for (Line& line : _fading) {
    // A count of 10 is tested before it drops, so the typer goes on the eleventh call.
    if (line.frames_left-- == 0) line.typer.destroy();
  }
  std::erase_if(_fading, [](const Line& line) { return !line.typer; });
}

void closed_captions::fade_panel() {
  // Acts only when the first line comes or the last one leaves; fading lines no longer count as
  // shown.
  if (_showed == !_shown.empty()) return;
  _showed = !_showed;
  fade(*this, &closed_captions::_alpha, _showed ? Fade::in : Fade::out, _showed ? 0 : panel_lead);
}

void closed_captions::on_draw_gui() {
  const double opacity = _alpha_base * _alpha;
  if (opacity <= 0) return;
  const Sprite corner = spr_closed_captions_corner;
  const Rect inner{_x - _left, _y - _up, _x + _right, _y + _down};
  const Rect outer{inner.left - corner->width, inner.top - corner->height,
                   inner.right + corner->width, inner.bottom + corner->height};

  // The panel is see-through, so no two pieces may overlap.
  draw::rectangle({outer.left, inner.top, outer.right, inner.bottom}, _color, opacity);
  // The piece before spans the full outer width, so these two keep to the inner width and leave
  // the four corners free.
  draw::rectangle({inner.left, outer.top, inner.right, inner.top}, _color, opacity);
  draw::rectangle({inner.left, inner.bottom, inner.right, outer.bottom}, _color, opacity);
  draw::sprite(corner, 0, {outer.left, outer.top, 1, 1, 0, _color, opacity});
  // One image serves all corners: a scale of -1 mirrors it about the point where it is drawn.
  draw::sprite(corner, 0, {outer.left, outer.bottom, 1, -1, 0, _color, opacity});
  draw::sprite(corner, 0, {outer.right, outer.top, -1, 1, 0, _color, opacity});
  draw::sprite(corner, 0, {outer.right, outer.bottom, -1, -1, 0, _color, opacity});
}
